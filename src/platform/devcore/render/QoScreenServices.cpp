/*
 * Looks up a monitor's rectangle by name and reads or moves a viewer's top-level frame, with an
 * empty result or E_FAIL where there is no such monitor or window.
 */
#include "platform/devcore/render/QoScreenServices.h"

#include "platform/visbase/KryVuzViewer.h"

QoOpt<QoMonitorDRECT> QoScreenServices::GetMonitorVirtualGeometry(const KryUnicodeString& iName) {
    // If two monitors share a name, the first in the list wins.
    for (const VisMonitor& monitor : VisDisplayInfo::GetMonitors()) {
        if (monitor.name == iName)
            return monitor.rect;
    }
    return {};
}

QoOpt<QoMonitorDRECT> QoScreenServices::GetTopLevelFrameRect(const KryVuzViewer* iViewer) {
    if (!iViewer || !iViewer->HasWindow())
        return {};
    return iViewer->GetTopLevelFrame();
}

HRESULT QoScreenServices::SetTopLevelFrameRect(const QoMonitorDRECT& iFrame, KryVuzViewer* ioViewer) {
    if (!ioViewer || !ioViewer->HasWindow())
        return E_FAIL;
    ioViewer->SetTopLevelFrame(iFrame);
    return S_OK;
}
