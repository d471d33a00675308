/*
 * Holds back change announcements until the outermost modification bracket closes.
 */
#include "platform/visbase/KryViewpoint.h"

#include "platform/visbase/KryVuzViewer.h"

void KryViewpoint::EndModification(bool iNotify) {
    // The count drops before Modify tests it, so closing the last bracket notifies.
    if (m_openBrackets > 0)
        --m_openBrackets;
    if (iNotify)
        Modify();
}

void KryViewpoint::Modify() {
    if (m_openBrackets == 0)
        DispatchCallbacks(VIEWPOINT_MODIFIED);
}

void KryViewpoint::SetViewer(KryVuzViewer* iViewer) {
    m_viewer = iViewer;
}
