/*
 * Builds and drives the grab device: controllers get a link with a scale label and pad tooltips,
 * bare hands only the looks of the avatar. Create picks the kind by device and gives null when
 * something it needs is missing. Mode sets the link's colour and visibility, then leaves the rest
 * to the kind's own ApplyMode. Step passes the current poses to the link and updates it, which is
 * also when a mode or scale set before becomes visible.
 */
#include "navigation/devices/QoSUIAirGrabVirtualDevice.h"

#include "navigation/devices/QoSUIAirGrabRenderRep.h"
#include "platform/devcore/headsets/QoHololensHandle.h"

namespace {

constexpr double kTooltipSize = 0.03;
constexpr int kTooltipCount = 1;

/// @{
/// Where the grip lies in the left controller's frame; the right one is its mirror image.
constexpr KryMathVector kHolographicGrip{17.0, -10.178824, 97.464652};
constexpr KryMathVector kUsualGrip{19.2, -17.2, 88.0};
/// @}

bool IsKnown(QoAirGrabModeId iMode) {
    // Relies on the order of the enumerators: Idle has to stay the first and Off the last, or a
    // mode added outside them is refused.
    return iMode >= QoAirGrabModeId::Idle && iMode <= QoAirGrabModeId::Off;
}

QoAvatar::Look LookOf(QoAirGrabModeId iMode, QoAirGrabModeId iOwnHand) {
    // In LeftHand mode the left hand gets Acting and the right one Idle; BothHands gives Acting to
    // both, Idle and Off to neither.
    return iMode == iOwnHand || iMode == QoAirGrabModeId::BothHands ? QoAvatar::Look::Acting : QoAvatar::Look::Idle;
}

QoUnknownPtr<QoSUIAirGrabRenderRep> CreateLink(const QoHeadsetHandle& iHeadset,
                                               const QoUnknownPtr<QoRenderTarget>& iRenderTarget) {
    auto grabRenderRep = QoSUIAirGrabRenderRep::Create(iRenderTarget, QoRenderMode::Shaded);
    if (!QO_CHECK(grabRenderRep))
        return {};
    const bool holographic = iHeadset.GetHMDSystemProperties().trackingSystemName == "holographic";
    const KryMathVector grip = holographic ? kHolographicGrip : kUsualGrip;
    // Only x changes sign, so the usual grip becomes (-19.2, -17.2, 88.0) on the right.
    grabRenderRep->Offsets(KryMathTransformation::Translation(grip),
                           KryMathTransformation::Translation({-grip.x, grip.y, grip.z}));
    grabRenderRep->Display(true);
    return grabRenderRep;
}

} // namespace

/// On hand-held controllers: during a grab both pads offer to reset the scale.
class QoSUIAirGrabVirtualDeviceOpenVR final : public QoSUIAirGrabVirtualDevice {
public:
    using QoSUIAirGrabVirtualDevice::QoSUIAirGrabVirtualDevice;

private:
    bool ApplyMode(QoAirGrabModeId iMode) override {
        // The looks come first because they also refuse an unknown mode, before a tooltip is
        // touched.
        if (!SetLooksFor(iMode))
            return false;
        if (iMode == QoAirGrabModeId::Idle || iMode == QoAirGrabModeId::Off) {
            SetPadTooltip(QoHandId::Right, {"", kTooltipSize, 0}, kTooltipCount);
        } else {
            for (const QoHandId hand : {QoHandId::Left, QoHandId::Right})
                SetPadTooltip(hand, {"NavAirGrab_ResetScale", kTooltipSize, 0}, kTooltipCount);
        }
        return true;
    }
};

/// On bare hands, which have no pads.
class QoSUIAirGrabVirtualDeviceHoloLens final : public QoSUIAirGrabVirtualDevice {
public:
    using QoSUIAirGrabVirtualDevice::QoSUIAirGrabVirtualDevice;

private:
    bool ApplyMode(QoAirGrabModeId iMode) override { return SetLooksFor(iMode); }
};

QoSUIAirGrabVirtualDevice::QoSUIAirGrabVirtualDevice(Drag iLeftDrag, Drag iRightDrag, Tap iLeftTap, Tap iRightTap,
                                                     Setting iSetting, QoUnknownPtr<QoSUIAirGrabRenderRep> iRenderRep)
    : QoNavigationVirtualDevice(std::move(iSetting)), leftDrag(std::move(iLeftDrag)), rightDrag(std::move(iRightDrag)),
      leftTap(std::move(iLeftTap)), rightTap(std::move(iRightTap)), m_renderRep(std::move(iRenderRep)) {}

QoUnknownPtr<QoSUIAirGrabVirtualDevice> QoSUIAirGrabVirtualDevice::Create(
    const Drag& iLeftDrag, const Drag& iRightDrag, const Tap& iLeftTap, const Tap& iRightTap,
    const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iLeftDrag) || !QO_CHECK(iRightDrag) || !ArePresent(iDevice, iRenderTarget, iAvatar, iIC))
        return {};
    const Setting setting{iDevice, iAvatar, iIC, nullptr};
    // Bare hands are sorted out first, since they need no link.
    if (qoCast<QoHololensHandle>(iDevice))
        return qoAdopt(new QoSUIAirGrabVirtualDeviceHoloLens(iLeftDrag, iRightDrag, iLeftTap, iRightTap, setting, {}));
    if (!HasControllers(iDevice))
        return {};
    // HasControllers has to come before this cast: the result is dereferenced at once and must be
    // a headset handle.
    const auto link = CreateLink(*qoCast<QoHeadsetHandle>(iDevice), iRenderTarget);
    if (!link)
        return {};
    return qoAdopt(new QoSUIAirGrabVirtualDeviceOpenVR(iLeftDrag, iRightDrag, iLeftTap, iRightTap, setting, link));
}

bool QoSUIAirGrabVirtualDevice::Mode(QoAirGrabModeId iMode) {
    if (m_renderRep && IsKnown(iMode)) {
        // Off hides the link but keeps the colour of the mode before it. An unknown mode skips
        // this whole block, and ApplyMode then answers false.
        if (iMode != QoAirGrabModeId::Off)
            m_renderRep->SetMode(iMode);
        m_renderRep->Display(iMode == QoAirGrabModeId::BothHands);
    }
    return ApplyMode(iMode);
}

void QoSUIAirGrabVirtualDevice::Scale(double iScale) {
    if (QO_CHECK(iScale > 0.) && m_renderRep)
        m_renderRep->Scale(iScale);
}

void QoSUIAirGrabVirtualDevice::Step() {
    if (!m_renderRep)
        return;
    // A hand without a pose passes an empty one, and Update then hides the link until the pose is
    // back.
    m_renderRep->Poses(PoseInScene(leftDrag), PoseInScene(rightDrag));
    m_renderRep->Update();
}

bool QoSUIAirGrabVirtualDevice::SetLooksFor(QoAirGrabModeId iMode) const {
    if (!IsKnown(iMode))
        return false;
    SetLooks(LookOf(iMode, QoAirGrabModeId::LeftHand), LookOf(iMode, QoAirGrabModeId::RightHand));
    return true;
}

QoOpt<KryMathTransformation> QoSUIAirGrabVirtualDevice::PoseInScene(const Drag& iDrag) const {
    // The drag's context is the hand's pose in the room, while there is one; the product carries
    // it into the scene.
    if (const auto poseInRoom = iDrag->Context())
        return SceneFromRoom() * *poseInRoom;
    return {};
}
