#pragma once

#include "platform/objkit/QoUnknownPtr.h"

#include <vector>

class Kry3DViewpoint;
class KryGraphicWindow;

/// One immersive display: a graphic window and the viewpoints that are drawn in it.
class QoVRDisplay {
public:
    /// A null display.
    QoVRDisplay() = default;

    /// Null, after a failed check, without a window or a viewpoint.
    /// @param iSecondVP may be null
    static QoVRDisplay Create(QoUnknownPtr<KryGraphicWindow> iGW, QoUnknownPtr<Kry3DViewpoint> iVP,
                              QoUnknownPtr<Kry3DViewpoint> iSecondVP = nullptr);

    static std::vector<QoUnknownPtr<KryGraphicWindow>> GraphicWindows(const std::vector<QoVRDisplay>& iDisplays);
    /// Without the second viewpoints.
    static std::vector<QoUnknownPtr<Kry3DViewpoint>> Viewpoints(const std::vector<QoVRDisplay>& iDisplays);

    bool IsNull() const { return !m_graphicWindow || !m_viewpoint; }
    explicit operator bool() const { return !IsNull(); }

    const QoUnknownPtr<KryGraphicWindow>& GraphicWindow() const { return m_graphicWindow; }
    const QoUnknownPtr<Kry3DViewpoint>& Viewpoint() const { return m_viewpoint; }
    const QoUnknownPtr<Kry3DViewpoint>& SecondViewpoint() const { return m_secondViewpoint; }

private:
    QoUnknownPtr<KryGraphicWindow> m_graphicWindow;
    QoUnknownPtr<Kry3DViewpoint> m_viewpoint;
    QoUnknownPtr<Kry3DViewpoint> m_secondViewpoint;
};
