/*
 * Makes headset scenarios for one viewer out of a configuration that the setters fill beforehand.
 * Build settles what depends on the avatar, has the shared multipipe builder make the scenario,
 * then adds behaviours from the host's own factories.
 */
#include "scenarios/factories/QoSUIBasicHmdScenarioFactory.h"

#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/factories/QoSUIFactoryEntry.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFactory.h"
#include "scenarios/multipipe/QoSUIScenarioMultipipe.h"

QO_BIND_BOA(QoISUIBasicHmdScenarioFactory, QoSUIBasicHmdScenarioFactory);

QoISUIBasicHmdScenarioFactory* QoSUIBasicHmdScenarioFactory_Create(KryVuzViewer* iViewer) {
    return qoCreateFactoryForHost<QoSUIBasicHmdScenarioFactory>(iViewer);
}

QoUnknownPtr<QoSUIBasicHmdScenarioFactory> QoSUIBasicHmdScenarioFactory::Create(KryVuzViewer* iViewer) {
    QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(viewer.Get()))
        return {};
    return qoAdopt(new QoSUIBasicHmdScenarioFactory(std::move(viewer)));
}

QoSUIBasicHmdScenarioFactory::QoSUIBasicHmdScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer)
    : m_conf(QoSUIBasicHmdScenarioConfiguration::Create()), m_viewer(std::move(iViewer)) {}

void QoSUIBasicHmdScenarioFactory::Avatar(bool iShown) {
    m_avatar = iShown;
    m_conf->Avatar(iShown);
}

QoISUIScenarioMultipipe_var QoSUIBasicHmdScenarioFactory::BuildScenario() const {
    return Build();
}

QoUnknownPtr<QoSUIScenarioMultipipe> QoSUIBasicHmdScenarioFactory::Build() const {
    // Without Avatar(true), moving and selecting are switched off whatever the setters asked:
    // Fly(true) alone still builds a scenario that cannot fly. The calls change the shared
    // configuration, so the four settings stay off in it after this build.
    if (!m_avatar) {
        m_conf->Fly(false);
        m_conf->Walk(false);
        m_conf->Teleport(false);
        m_conf->Selection(false);
    }
    QoUnknownPtr<QoSUIScenarioMultipipe> scenario = qoBuildMultipipeScenario(m_viewer, m_conf);
    // The builder may return null, and then no behaviours are created.
    if (scenario)
        scenario->AddExternalBehaviours(m_externalFactories.CreateBehaviours());
    return scenario;
}
