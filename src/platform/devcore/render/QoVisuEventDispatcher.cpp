/*
 * Forwards a viewer's events to the listener it holds and, on destruction, takes itself off the
 * viewer if that still exists.
 */
#include "platform/devcore/render/QoVisuEventDispatcher.h"

#include "platform/visbase/KryVuzViewer.h"

QoVisuEventDispatcher::QoVisuEventDispatcher(KryVuzViewer* iVuzViewer, QoIVisuEventListener_var iListener)
    : m_viewer(iVuzViewer), m_listener(std::move(iListener)) {
    QO_ASSERT(iVuzViewer);
    QO_ASSERT_AS(m_listener.Get(), "NULL_var != listener");
}

QoVisuEventDispatcher::~QoVisuEventDispatcher() {
    if (KryVuzViewer* const viewer = m_viewer.Get())
        viewer->RemoveEventListener(this);
}
