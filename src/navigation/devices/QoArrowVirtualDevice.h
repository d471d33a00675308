#pragma once

#include "navigation/devices/QoNavigationVirtualDevice.h"
#include "platform/devcore/gestures/QoGestureWatch.h"
#include "platform/devcore/gestures/QoPoseTracker.h"
#include "platform/mathcore/QoMathPointer.h"

class QoArrowheadRenderRep;

enum class QoArrowModeId { Horizontal = 0, Vertical = 1, Free = 2, Hidden = 3 };

/// The two controllers' triggers, and the arrowhead that shows where a flight goes.
class PELORN_EXPORT QoArrowVirtualDevice : public QoNavigationVirtualDevice {
public:
    using PosePointerWatch = QoUnknownPtr<QoGestureWatch<QoMathPosePointer>>;
    using OnOffWatch = QoUnknownPtr<QoGestureWatch<bool>>;

    /// Null for a device without controllers. Only the haptics may be missing.
    static QoUnknownPtr<QoArrowVirtualDevice>
    Create(const PosePointerWatch& iRightPosePointerWatch, const PosePointerWatch& iLeftPosePointerWatch,
           const OnOffWatch& iOnOffWatch, const QoUnknownPtr<QoGestureHaptics>& iHaptics,
           const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
           const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC);

    void Mode(QoArrowModeId iMode);

    /// An inverse arrow points backwards.
    void InverseArrow(bool iInverse) { m_inverse = iInverse; }

    /// Puts the arrowhead at the target and turns it smoothly towards the target's attitude; none hides it.
    /// @param iTarget in the room
    void Step(const QoOpt<KryMathTransformation>& iTarget);

    const QoArrowheadRenderRep& Arrowhead() const { return *m_arrowhead; }

    const PosePointerWatch rightPosePointerWatch;
    const PosePointerWatch leftPosePointerWatch;
    const OnOffWatch onOffWatch;

protected:
    virtual bool ApplyMode(QoArrowModeId iMode) = 0;

private:
    friend class QoArrowVirtualDeviceOpenVR;

    QoArrowVirtualDevice(PosePointerWatch iRight, PosePointerWatch iLeft, OnOffWatch iOnOff, Setting iSetting,
                         QoUnknownPtr<QoArrowheadRenderRep> iArrowhead);

    KryMath3x3Matrix SmoothTowards(const KryMath3x3Matrix& iOrientation);
    void HideArrowhead();

    const QoUnknownPtr<QoArrowheadRenderRep> m_arrowhead;
    QoArrowModeId m_mode = QoArrowModeId::Free;
    QoOpt<QoPoseTracker> m_poseTracker;
    bool m_inverse = false;
};
