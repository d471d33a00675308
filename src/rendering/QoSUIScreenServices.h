#pragma once

#include "core/Export.h"
#include "platform/objkit/Result.h"

class KryUnicodeString;
class KryVuzViewer;

/// Takes a viewer into and out of full screen. Both answer E_FAIL for any failure, also when it is so already.
class PELORN_EXPORT QoSUIScreenServices {
public:
    /// The full-screen mode of a scenario that has no setting for it.
    static constexpr int kDefaultMode = 1;

    QoSUIScreenServices() = delete;

    /// @param iMonitorName empty for the monitor that the viewer is on; a named one also draws the viewer's frame to it
    /// @param iMode the viewer's full-screen mode, in which 0 means windowed
    static HRESULT EnterFullScreen(KryVuzViewer* iVuzViewer, const KryUnicodeString& iMonitorName, int iMode);
    static HRESULT ExitFullScreen(KryVuzViewer* iVuzViewer);
};
