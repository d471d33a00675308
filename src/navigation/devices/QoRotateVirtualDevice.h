#pragma once

#include "navigation/devices/QoNavigationVirtualDevice.h"
#include "platform/devcore/gestures/QoGestureToggle.h"

enum class QoRotateModeId { Rotate = 0, NoRotate = 1 };

/// The two sides of the left controller's pad, and the head about which the user turns. It draws nothing.
class PELORN_EXPORT QoRotateVirtualDevice : public QoNavigationVirtualDevice {
public:
    using Toggle = QoUnknownPtr<QoGestureToggle<bool>>;
    using PoseWatch = QoUnknownPtr<QoGestureWatch<KryMathTransformation>>;

    /// Null for a device without controllers. Only the haptics may be missing.
    static QoUnknownPtr<QoRotateVirtualDevice>
    Create(const Toggle& iToggleLeft, const Toggle& iToggleRight, const PoseWatch& iHmd,
           const QoUnknownPtr<QoGestureHaptics>& iHaptics, const QoUnknownPtr<QoDeviceHandle>& iDevice,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// False, with no change, for an unknown mode.
    bool Mode(QoRotateModeId iMode) { return ApplyMode(iMode); }

    /// Without a feedback rep, a frame leaves nothing to do.
    void Step() {}

    const Toggle toggleLeft;
    const Toggle toggleRight;
    const PoseWatch hmd;

protected:
    virtual bool ApplyMode(QoRotateModeId iMode) = 0;

private:
    friend class QoRotateVirtualDeviceOpenVR;

    QoRotateVirtualDevice(Toggle iToggleLeft, Toggle iToggleRight, PoseWatch iHmd, Setting iSetting);
};
