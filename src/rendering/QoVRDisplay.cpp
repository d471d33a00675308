/*
 * Ties a graphic window to its viewpoints and lists either for a set of displays.
 */
#include "rendering/QoVRDisplay.h"

#include "platform/objkit/Check.h"

QoVRDisplay QoVRDisplay::Create(QoUnknownPtr<KryGraphicWindow> iGW, QoUnknownPtr<Kry3DViewpoint> iVP,
                                QoUnknownPtr<Kry3DViewpoint> iSecondVP) {
    // Window and first viewpoint are required, or an empty display comes back; the second
    // viewpoint may be null.
    if (!QO_CHECK(iGW.Get()) || !QO_CHECK(iVP.Get()))
        return {};
    QoVRDisplay display;
    display.m_graphicWindow = std::move(iGW);
    display.m_viewpoint = std::move(iVP);
    display.m_secondViewpoint = std::move(iSecondVP);
    return display;
}

// One entry per display, in order, so displays that share a window repeat it.
std::vector<QoUnknownPtr<KryGraphicWindow>> QoVRDisplay::GraphicWindows(const std::vector<QoVRDisplay>& iDisplays) {
    std::vector<QoUnknownPtr<KryGraphicWindow>> windows;
    for (const QoVRDisplay& display : iDisplays)
        windows.push_back(display.m_graphicWindow);
    return windows;
}

std::vector<QoUnknownPtr<Kry3DViewpoint>> QoVRDisplay::Viewpoints(const std::vector<QoVRDisplay>& iDisplays) {
    std::vector<QoUnknownPtr<Kry3DViewpoint>> viewpoints;
    for (const QoVRDisplay& display : iDisplays)
        viewpoints.push_back(display.m_viewpoint);
    return viewpoints;
}
