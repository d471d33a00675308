/*
 * Switches a viewer to full screen on a chosen monitor and back. Entering gathers the window,
 * interface, frame and monitor geometry before it changes anything, so a failure up to there
 * leaves the viewer as it was.
 */
#include "rendering/QoSUIScreenServices.h"

#include "platform/devcore/render/QoScreenServices.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/QoVuzViewer.h"

namespace {

constexpr int kWindowed = 0;

QoUnknownPtr<QoIVuzViewer> QueryViewerInterface(KryVuzViewer& ioViewer) {
    QoUnknownPtr<QoIVuzViewer> piVuzViewer;
    // The wrapper is a temporary; the counted interface pointer that QueryInterface hands out
    // keeps it alive afterwards.
    const HRESULT hr = qoMake<QoVuzViewer>(ioViewer)->QueryInterface(piVuzViewer.Out());
    if (!QO_CHECK(piVuzViewer) || !QO_CHECK(SUCCEEDED(hr)))
        return {};
    return piVuzViewer;
}

/// Borders included.
bool Contains(const VisRect& iMonitor, int iX, int iY) {
    return iMonitor.x <= iX && iX <= iMonitor.x + iMonitor.width && iMonitor.y <= iY &&
           iY <= iMonitor.y + iMonitor.height;
}

// Two opposite corners are enough for upright rectangles. On a monitor of 1920 by 1080 at (0, 0),
// a frame 400 wide at x = 1800 ends at 2200 and is not contained.
bool Contains(const VisRect& iMonitor, const VisRect& iFrame) {
    return Contains(iMonitor, iFrame.x, iFrame.y) &&
           Contains(iMonitor, iFrame.x + iFrame.width, iFrame.y + iFrame.height);
}

HRESULT MoveFrameOnto(const VisRect& iMonitor, const VisRect& iFrame, KryVuzViewer* iVuzViewer) {
    if (Contains(iMonitor, iFrame))
        return S_OK;
    // The frame keeps its size and goes to the monitor's top left corner. One that lies wholly on
    // the monitor is left where it is.
    const QoMonitorDRECT topLevelRect{iMonitor.x, iMonitor.y, iFrame.width, iFrame.height};
    return QO_CHECK(SUCCEEDED(QoScreenServices::SetTopLevelFrameRect(topLevelRect, iVuzViewer))) ? S_OK : E_FAIL;
}

} // namespace

HRESULT QoSUIScreenServices::EnterFullScreen(KryVuzViewer* iVuzViewer, const KryUnicodeString& iMonitorName,
                                             int iMode) {
    if (!QO_CHECK(iVuzViewer) || !iVuzViewer->HasWindow() || !QO_CHECK(!iVuzViewer->IsFullScreen()))
        return E_FAIL;
    KryGraphicWindow* const pGraphicWindow = iVuzViewer->GetSupport();
    if (!QO_CHECK(pGraphicWindow))
        return E_FAIL;
    const QoUnknownPtr<QoIVuzViewer> application = QueryViewerInterface(*iVuzViewer);
    // Measured before the switch: it tells which monitor the viewer is on, and is the frame to
    // move afterwards.
    const QoOpt<QoMonitorDRECT> frame = QoScreenServices::GetTopLevelFrameRect(iVuzViewer);
    if (!application || !frame)
        return E_FAIL;

    QoOpt<QoMonitorDRECT> geometry;
    if (!iMonitorName.IsEmpty())
        geometry = QoScreenServices::GetMonitorVirtualGeometry(iMonitorName);
    else if (const QoOpt<VisMonitor> ownMonitor = VisDisplayInfo::MonitorFromWindow(*frame))
        geometry = ownMonitor->rect;
    if (!geometry)
        return E_FAIL;

    // The rectangle has to be in place when the mode changes. After that only moving the frame can
    // still fail.
    pGraphicWindow->SetFullScreenRect(*geometry);
    application->SetFullScreen(iMode);
    return iMonitorName.IsEmpty() ? S_OK : MoveFrameOnto(*geometry, *frame, iVuzViewer);
}

HRESULT QoSUIScreenServices::ExitFullScreen(KryVuzViewer* iVuzViewer) {
    if (!QO_CHECK(iVuzViewer) || !iVuzViewer->HasWindow())
        return E_FAIL;
    const QoUnknownPtr<QoIVuzViewer> application = QueryViewerInterface(*iVuzViewer);
    KryGraphicWindow* const pGraphicWindow = iVuzViewer->GetSupport();
    if (!application || !QO_CHECK(iVuzViewer->IsFullScreen()) || !QO_CHECK(pGraphicWindow))
        return E_FAIL;
    // The reverse of entering: the viewer is windowed again before its full-screen rectangle is
    // cleared.
    application->SetFullScreen(kWindowed);
    pGraphicWindow->SetFullScreenRect({});
    return S_OK;
}
