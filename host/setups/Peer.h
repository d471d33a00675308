#pragma once

#include "platform/mathcore/KryMathPoint.h"
#include "platform/msgkit/QoSessionServer.h"
#include "platform/visbase/KryVuz3DViewer.h"

class QoSUIScenario;

/// Somebody at another site of the collaboration, who wears the headset that is plugged in. That site has a viewer and
/// a scenario of its own, which the manager does not know.
class Peer {
public:
    /// Stands on the floor at that point, facing the origin.
    Peer(const KryUnicodeString& iName, const KryMathPoint& iPlace);
    Peer(const Peer&) = delete;
    ~Peer();

    void RunFrame() const;

private:
    /// The first site leads, so the application's own joins before the peer's.
    QoUnknownPtr<QoSessionServer> m_leadingSite = QoSessionServer::Create();
    QoUnknownPtr<QoSessionServer> m_site;
    KryViewerOwner m_viewer;
    QoUnknownPtr<QoSUIScenario> m_scenario;
};
