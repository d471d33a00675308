/*
 * Gives the host two ways to a wall scenario. A factory opens a configuration file once and builds
 * walls from it, with setters that write into that one configuration. QoISUIScenarioWall_Create
 * takes a dictionary of parameters instead, and gets its scenario through the manager.
 */
#include "scenarios/factories/QoSUIWallScenarioFactory.h"

#include "configuration/QoSUICaveScenarioConfiguration.h"
#include "core/QoSUIManager.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/factories/QoSUIFactoryEntry.h"
#include "scenarios/wall/QoSUIScenarioWall.h"

QO_BIND_BOA(QoISUIWallScenarioFactory, QoSUIWallScenarioFactory);

QoUnknownPtr<QoSUIWallScenarioFactory> QoSUIWallScenarioFactory::Create(KryVuzViewer* iViewer,
                                                                        const KryUnicodeString& iConfFile) {
    const QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(!iConfFile.IsEmpty()) || !QO_CHECK(viewer.Get()))
        return {};
    const auto conf = QoSUICaveScenarioConfiguration::Create(QoISUIScenarioMultipipe::Mode::Hmd, iConfFile);
    if (!QO_CHECK(conf.Get()))
        return {};
    // A starting value, which a later call of ManualScale replaces.
    conf->ManualScale(1.0);
    return qoAdopt(new QoSUIWallScenarioFactory(viewer, conf));
}

void QoSUIWallScenarioFactory::PupillaryDistance(double iDist) {
    m_conf->PupillaryDistance(iDist);
}

void QoSUIWallScenarioFactory::NavigationSpeed(double iSpeed) {
    m_conf->NavigationSpeed(iSpeed);
}

void QoSUIWallScenarioFactory::ManualScale(double iScale) {
    m_conf->ManualScale(iScale);
}

QoISUIScenarioWall_var QoSUIWallScenarioFactory::BuildScenario() const {
    return Build();
}

QoUnknownPtr<QoSUIScenarioWall> QoSUIWallScenarioFactory::Build() const {
    // The wall gets the factory's own configuration, not a copy. A NavigationSpeed call after this
    // one therefore changes the configuration that walls built earlier hold too.
    return qoMake<QoSUIScenarioWall>(m_conf);
}

QoISUIWallScenarioFactory* QoSUIWallScenarioFactory_Create(KryVuzViewer* iViewer, const KryUnicodeString& iConfFile) {
    return qoCreateFactoryForHost<QoSUIWallScenarioFactory>(iViewer, iConfFile);
}

QoISUIScenarioWall* QoISUIScenarioWall_Create(const QoDictionary& iParameters) {
    const auto conf = QoSUICaveScenarioConfiguration::Create(iParameters);
    if (!QO_CHECK(conf.Get()))
        return nullptr;
    QoSUIManager* const suiManager = QoSUIManager::GetInstance();
    if (!QO_CHECK(suiManager))
        return nullptr;

    QoISUIScenario_var s;
    suiManager->RegisterScenario(QoISUIScenarioWall::kIID, conf, s.Out());
    // Success is judged by whether s was filled. Detach hands the reference to the caller, who has
    // to release it; otherwise the temporary would drop it on return.
    return QO_CHECK(s) ? QoISUIScenarioWall_var(s).Detach() : nullptr;
}
