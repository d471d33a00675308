/*
 * Each mouse event goes through Send, which delivers a waiting motion, picks under the event's
 * position and then notifies the viewer's listeners, so they find the pick already up to date.
 */
#include "platform/visbase/input/KryMouseDevice.h"

#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisPickRequest.h"
#include "platform/visbase/input/KryVisuEventListener2Adapter.h"

void KryMouseDevice::MoveTo(const KryMathPoint2D& iPosition) {
    m_position = iPosition;
    m_hasMoved = true;
}

void KryMouseDevice::DeliverMotion() {
    // The flag is cleared before sending because Send calls this method again; otherwise the two
    // would recurse without end.
    if (std::exchange(m_hasMoved, false))
        Send(qoMake<KryMotionEvent>(m_position));
}

void KryMouseDevice::Press(KryMouseButton iButton) {
    Send(qoMake<KryPressEvent>(m_position, iButton));
}

void KryMouseDevice::Release(KryMouseButton iButton) {
    Send(qoMake<KryReleaseEvent>(m_position, iButton));
}

void KryMouseDevice::DoubleClick(KryMouseButton iButton) {
    Send(qoMake<KryDoubleClick>(m_position, iButton));
}

void KryMouseDevice::Send(const QoUnknownPtr<KryMouseEvent>& iEvent) {
    const auto keepAlive = qoRetain(&m_viewer);
    DeliverMotion();
    // Checked after the motion, whose listeners may have closed the window.
    if (!m_viewer.HasWindow())
        return;
    const auto [origin, through] =
        m_viewer.GetMain3DViewpoint()->ComputeModelFromPixel(iEvent->GetPosition(), m_viewer.GetViewport());
    // The ray's direction is the difference of the two model points.
    m_viewerEvent.emplace(m_viewer.Pick({.ray = {origin, through - origin}}));
    m_viewer.NotifyListeners([&](KryVisuEventListener2Adapter& ioListener) { ioListener.OnMouseEvent(iEvent.Get()); });
}
