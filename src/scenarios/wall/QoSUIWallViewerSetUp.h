#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoWeakPtr.h"

class KryVuzViewer;
class QoSUIFullScreenToggle;
class QoSUIHead;
class QoSUIScreen;

/// Turns a desktop viewer into a wall's display for as long as it lives, then gives the user the desktop view back.
class QoSUIWallViewerSetUp {
public:
    /// @param iLockCamera whether the host's navigation tools are kept from moving the camera
    /// @param iFullScreenMode see QoSUIScreenServices::EnterFullScreen
    QoSUIWallViewerSetUp(KryVuzViewer& ioViewer, const QoSUIScreen& iScreen, const QoSUIHead& iHead, bool iLockCamera,
                         int iFullScreenMode);
    QoSUIWallViewerSetUp(const QoSUIWallViewerSetUp&) = delete;
    ~QoSUIWallViewerSetUp();

private:
    QoWeakPtr<KryVuzViewer> m_viewer;
    KryMathTransformation m_savedPose;
    float m_savedAngle;
    float m_savedFocus;
    float m_savedPixelDensity;
    float m_savedPixelAspect;
    bool m_cameraLocked;
    bool m_projectionChanged = false;
    bool m_axisHidden = false;
    QoUnknownPtr<QoSUIFullScreenToggle> m_fullScreen; ///< null when full screen could not be entered
};
