/*
 * Stays registered with one viewer at a time, leaving the previous one first, and hands each mouse
 * event to the owner, if any.
 */
#include "core/input/QoMouseListener.h"

#include "platform/visbase/KryVuzViewer.h"

void QoMouseListener::SetViewer(KryVuzViewer* iViewer) {
    if (KryVuzViewer* const previous = m_viewer.Get())
        previous->RemoveEventListener(this);
    m_viewer = iViewer;
    if (iViewer)
        iViewer->AddEventListener(this, KryVuzViewer::ListenerPosition::Mouse);
}

int QoMouseListener::OnMouseEvent(KryNotification* iEvent) {
    return m_owner ? m_owner->OnMouseNotification(iEvent) : kHandled;
}
