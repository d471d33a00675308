#pragma once

#include "navigation/devices/QoNavigationVirtualDevice.h"
#include "platform/devcore/gestures/QoGestureToggle.h"
#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/mathcore/QoMathPointer.h"

class QoLaserRenderRep;

enum class QoJumpModeId { JumpIdle = 0, JumpPreview = 1, NoJump = 2 };

/// The right controller's pad and aim, and the laser that shows where a jump would land.
class PELORN_EXPORT QoJumpVirtualDevice : public QoNavigationVirtualDevice {
public:
    using PoseWatch = QoUnknownPtr<QoGestureWatch<KryMathTransformation>>;
    using PadToggle = QoUnknownPtr<QoGestureToggle<KryMathPoint2D>>;
    using PointerWatch = QoUnknownPtr<QoGestureWatch<QoMathPointer>>;

    /// Null for a device without controllers. Only the haptics may be missing.
    static QoUnknownPtr<QoJumpVirtualDevice>
    Create(const PoseWatch& iHmd, const PadToggle& iToggle, const PointerWatch& iPointerWatch,
           const QoUnknownPtr<QoGestureHaptics>& iHaptics, const QoUnknownPtr<QoDeviceHandle>& iDevice,
           const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    /// False, with no change, for an unknown mode.
    bool Mode(QoJumpModeId iMode);

    /// Shows the laser from the controller to a point of the scene or, without one, a short way ahead.
    void PickTarget(const QoOpt<KryMathPoint>& iPoint);

    /// The laser moves only through PickTarget, so a frame leaves nothing to do.
    void Step() {}

    const QoLaserRenderRep& Laser() const { return *m_laser; }

    const PoseWatch hmd;
    const PadToggle toggle;
    const PointerWatch pointerWatch;

protected:
    virtual bool ApplyMode(QoJumpModeId iMode) = 0;

private:
    friend class QoJumpVirtualDeviceOpenVR;

    QoJumpVirtualDevice(PoseWatch iHmd, PadToggle iToggle, PointerWatch iPointerWatch, Setting iSetting,
                        QoUnknownPtr<QoLaserRenderRep> iLaser);

    const QoUnknownPtr<QoLaserRenderRep> m_laser;
};
