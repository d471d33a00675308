#pragma once

#include "core/input/QoMouseObserver.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"

class KryVuzViewer;

/// Passes a viewer's mouse events on to the behaviour that owns it.
class QoMouseListener final : public KryVisuEventListener2Adapter {
    QO_DECLARE_CLASS(QoMouseListener, KryVisuEventListener2Adapter)

public:
    /// @param iOwner may be null; calls SetViewer(nullptr) before it dies
    explicit QoMouseListener(QoMouseObserver* iOwner) : m_owner(iOwner) {}

    /// Leaves the present viewer, then listens to this one unless it is null.
    void SetViewer(KryVuzViewer* iViewer);

    int OnMouseEvent(KryNotification* iEvent) override;
    int TouchAction(KryNotification* /*iEvent*/) override { return kHandled; }

private:
    QoMouseObserver* m_owner;
    QoWeakPtr<KryVuzViewer> m_viewer;
};
