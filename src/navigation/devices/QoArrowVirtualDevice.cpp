/*
 * Places, colours and hides an arrowhead for a flight, and carries the three gesture watches for
 * its owner to read. Create rejects missing arguments and builds the concrete class; Mode then
 * picks the colour, and Step poses the arrowhead from a target in the room. The pose tracker lives
 * from the first visible Step until HideArrowhead, so an arrowhead that reappears starts at the
 * current attitude instead of turning there from an old one.
 */
#include "navigation/devices/QoArrowVirtualDevice.h"

#include "platform/devcore/QoTimeHelpers.h"
#include "platform/devcore/render/QoArrowheadRenderRep.h"

namespace {

constexpr double kArrowheadLength = 50.0;
constexpr QoTicks kSmoothingTime = 100;

constexpr KryColor kHorizontalColor{255, 255, 0, 255};
constexpr KryColor kVerticalColor{255, 0, 255, 255};
constexpr KryColor kFreeColor{0, 0, 255, 255};

// Hidden would get the free colour too, but Step returns before it asks for one.
KryColor ColorOf(QoArrowModeId iMode) {
    if (iMode == QoArrowModeId::Horizontal)
        return kHorizontalColor;
    return iMode == QoArrowModeId::Vertical ? kVerticalColor : kFreeColor;
}

} // namespace

/// On hand-held controllers, which look the same in every mode.
class QoArrowVirtualDeviceOpenVR final : public QoArrowVirtualDevice {
public:
    using QoArrowVirtualDevice::QoArrowVirtualDevice;

private:
    bool ApplyMode(QoArrowModeId) override { return true; }
};

QoArrowVirtualDevice::QoArrowVirtualDevice(PosePointerWatch iRight, PosePointerWatch iLeft, OnOffWatch iOnOff,
                                           Setting iSetting, QoUnknownPtr<QoArrowheadRenderRep> iArrowhead)
    : QoNavigationVirtualDevice(std::move(iSetting)), rightPosePointerWatch(std::move(iRight)),
      leftPosePointerWatch(std::move(iLeft)), onOffWatch(std::move(iOnOff)), m_arrowhead(std::move(iArrowhead)) {}

QoUnknownPtr<QoArrowVirtualDevice> QoArrowVirtualDevice::Create(
    const PosePointerWatch& iRightPosePointerWatch, const PosePointerWatch& iLeftPosePointerWatch,
    const OnOffWatch& iOnOffWatch, const QoUnknownPtr<QoGestureHaptics>& iHaptics,
    const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!(QO_CHECK(iRightPosePointerWatch) && QO_CHECK(iLeftPosePointerWatch) && QO_CHECK(iOnOffWatch)))
        return {};
    if (!ArePresent(iDevice, iRenderTarget, iAvatar, iIC) || !HasControllers(iDevice))
        return {};
    const auto arrowRenderRep = QoArrowheadRenderRep::Create(iRenderTarget, QoRenderMode::Flat, kArrowheadLength);
    if (!QO_CHECK(arrowRenderRep))
        return {};
    return qoAdopt(new QoArrowVirtualDeviceOpenVR(iRightPosePointerWatch, iLeftPosePointerWatch, iOnOffWatch,
                                                  {iDevice, iAvatar, iIC, iHaptics}, arrowRenderRep));
}

// Hidden drops the tracker at once, without waiting for a Step. Any other mode shows the arrowhead
// where it was last posed, until Step moves it.
void QoArrowVirtualDevice::Mode(QoArrowModeId iMode) {
    m_mode = iMode;
    ApplyMode(iMode);
    if (iMode == QoArrowModeId::Hidden)
        HideArrowhead();
    else
        m_arrowhead->Display(true);
}

void QoArrowVirtualDevice::Step(const QoOpt<KryMathTransformation>& iTarget) {
    if (m_mode == QoArrowModeId::Hidden || !iTarget) {
        HideArrowhead();
        return;
    }
    KryMath3x3Matrix orientation = SmoothTowards(iTarget->GetMatrix());
    // A half turn about the arrow's own X axis, which takes (0, 0, -1) to (0, 0, 1). It comes
    // after the smoothing, so a change of direction flips the arrow at once and the tracker never
    // sees it.
    if (m_inverse)
        orientation = orientation * KryMath3x3Matrix::Rotation(-KryPI, kAxisX);
    // Only the attitude is smoothed; the position follows the target directly. The smoothing is
    // done in the room, so the user's own travel through the scene doesn't disturb it.
    m_arrowhead->Pose(SceneFromRoom() * KryMathTransformation(orientation, iTarget->GetVector()));
    m_arrowhead->Color(ColorOf(m_mode));
    m_arrowhead->Display(true);
}

KryMath3x3Matrix QoArrowVirtualDevice::SmoothTowards(const KryMath3x3Matrix& iOrientation) {
    const QoTicks now = QoTimeHelpers::qoGetTicks();
    // The smoothing time is fixed when the tracker is created: 0 in Free mode, 100 ticks
    // otherwise. A change of mode while the arrowhead stays visible keeps the earlier time.
    if (!m_poseTracker)
        m_poseTracker.emplace(iOrientation, now, m_mode == QoArrowModeId::Free ? 0 : kSmoothingTime);
    m_poseTracker->TargetOrientation(iOrientation);
    m_poseTracker->Step(now);
    return m_poseTracker->Orientation();
}

void QoArrowVirtualDevice::HideArrowhead() {
    m_poseTracker.reset();
    m_arrowhead->Display(false);
}
