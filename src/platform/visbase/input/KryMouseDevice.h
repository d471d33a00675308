#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/visbase/input/KryMouseEvent.h"
#include "platform/visbase/input/KryViewerEvent.h"

class KryVuzViewer;

/// A viewer's mouse, which the host feeds. Before each event it picks under the pointer, in the main viewpoint.
class KryMouseDevice {
public:
    explicit KryMouseDevice(KryVuzViewer& ioViewer) : m_viewer(ioViewer) {}

    /// Null until the first event.
    const KryViewerEvent* GetViewerEvent() const { return m_viewerEvent ? &*m_viewerEvent : nullptr; }

    /// Motions arrive as one, at the next frame or before the next button event.
    /// @param iPosition in pixels, from the top left corner of the window
    void MoveTo(const KryMathPoint2D& iPosition);
    /// Sends the motion that is waiting, if any.
    void DeliverMotion();

    void Press(KryMouseButton iButton = KryMouseButton::Left);
    void Release(KryMouseButton iButton = KryMouseButton::Left);
    void DoubleClick(KryMouseButton iButton = KryMouseButton::Left);

private:
    void Send(const QoUnknownPtr<KryMouseEvent>& iEvent);

    KryVuzViewer& m_viewer;
    KryMathPoint2D m_position;
    bool m_hasMoved = false;
    QoOpt<KryViewerEvent> m_viewerEvent;
};
