/*
 * Runs a second headset user at a session site of its own: the scenario is built, updated each
 * frame and released inside a scope on that site.
 */
#include "setups/Peer.h"

#include "core/QoSUIScenario.h"
#include "platform/ifacekit/factories/QoISUIHmdScenarioFactory.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "setups/Model.h"

Peer::Peer(const KryUnicodeString& iName, const KryMathPoint& iPlace)
    : m_site(QoSessionServer::CreateSite("peer", iName)), m_viewer(CreateViewer()) {
    AddHall(*m_viewer);
    AddRover(*m_viewer);
    AimCamera(*m_viewer, iPlace, {});

    const QoSessionServer::Scope atSite(m_site);
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(m_viewer.get()));
    factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
    m_scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
    QO_ASSERT(m_scenario);
    m_scenario->Activate(m_viewer.get());
}

Peer::~Peer() {
    // The scope must open first: left to the member destructors, m_scenario would be released
    // after this body, with the scope already closed.
    const QoSessionServer::Scope atSite(m_site);
    m_scenario.Reset();
}

void Peer::RunFrame() const {
    const QoSessionServer::Scope atSite(m_site);
    m_scenario->UpdateSUIModel();
    m_scenario->CallDirector();
}
