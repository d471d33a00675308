/*
 * Assembles four headset navigations, each in the same order: check the arguments, make the
 * gestures on the controllers, wrap them in a virtual device, and build the behaviour on that
 * device. A null among the checked parts is reported and ends the assembly with a null result.
 * Haptics are the exception: they are passed on unchecked, so their absence does not stop the
 * creation here. The air grab also gets its starting modes before it is returned.
 */
#include "navigation/headset/QoHeadsetNavigationFactories.h"

#include "navigation/headset/QoArrowNavigationBehaviour.h"
#include "navigation/headset/QoJumpNavigationBehaviour.h"
#include "navigation/headset/QoRotateNavigationBehaviour.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "platform/devcore/gestures/QoGestureFactory.h"
#include "rendering/QoSUIRenderTargetBundle.h"

using namespace QoGestureFactory;
using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

namespace {

/// Reports the first that is null.
bool ArePresent(const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                const QoUnknownPtr<QoRenderTarget>& iRenderTarget, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    return QO_CHECK(iDevice) && QO_CHECK(iIC) && QO_CHECK(iRenderTarget) && QO_CHECK(iAvatar);
}

} // namespace

QoUnknownPtr<QoArrowNavigationBehaviour> qoCreateArrowNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                                 const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                 const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                 const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    if (!ArePresent(iDevice, iIC, iRenderTarget, iAvatar))
        return {};
    // Watches suffice here, because the behaviour reads the present trigger values in each step
    // and needs no queue of events.
    const auto rightHand = Gesture3DPosePointerWatch::FromControllerTrigger(iDevice, QoHandId::Right);
    const auto leftHand = Gesture3DPosePointerWatch::FromControllerTrigger(iDevice, QoHandId::Left);
    const auto handButton = GestureOnOffWatch::FromTouchpadButton(iDevice, QoHandId::Right, QoTouchpadArea::Up);
    // The behaviour calls the trigger watches of its device without a null test, so neither may be
    // missing. The report "hand" does not tell which of the two was.
    if (!QO_CHECK_AS(rightHand && leftHand, "hand") || !QO_CHECK(handButton))
        return {};

    const auto haptics = GestureHaptics::FromController(iDevice, QoHandId::Right);
    // The right hand goes before the left. Both have the same type, so the compiler would not
    // notice a swap.
    const auto arrowVirtualDevice =
        QoArrowVirtualDevice::Create(rightHand, leftHand, handButton, haptics, iDevice, iRenderTarget, iAvatar, iIC);
    if (!QO_CHECK(arrowVirtualDevice))
        return {};
    auto arrow = QoArrowNavigationBehaviour::Create(arrowVirtualDevice, iIC);
    // This only reports. A null behaviour is returned as it is, which is already the answer for a
    // failure; the jump and rotate factories end the same way.
    QO_CHECK(arrow);
    return arrow;
}

QoUnknownPtr<QoJumpNavigationBehaviour> qoCreateJumpNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                               const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                               const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                               const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    if (!ArePresent(iDevice, iIC, iRenderTarget, iAvatar))
        return {};
    // The toggle serves twice: its events bring the clicks, and its context tells whether the pad
    // is touched. The laser gives the ray to aim with, and the headset's pose the place where the
    // user stands in the room.
    const auto toggle2D = Gesture2DToggle::FromControllerTouchpadClick(iDevice, QoHandId::Right);
    const auto pointer3DWatch = Gesture3DPointerWatch::FromControllerLaser(iDevice, QoHandId::Right);
    const auto hmd = Gesture3DPoseWatch::FromHMD(iDevice);
    if (!QO_CHECK(toggle2D) || !QO_CHECK(pointer3DWatch) || !QO_CHECK(hmd))
        return {};

    const auto haptics = GestureHaptics::FromController(iDevice, QoHandId::Right);
    // The headset's pose comes first in this call, but third in that of the rotate device.
    const auto jumpVirtualDevice =
        QoJumpVirtualDevice::Create(hmd, toggle2D, pointer3DWatch, haptics, iDevice, iRenderTarget, iAvatar, iIC);
    if (!QO_CHECK(jumpVirtualDevice))
        return {};
    // The render target goes to the behaviour as well as to the device, since the behaviour itself
    // picks in it.
    auto jump = QoJumpNavigationBehaviour::Create(jumpVirtualDevice, iIC, iRenderTarget);
    QO_CHECK(jump);
    return jump;
}

QoUnknownPtr<QoRotateNavigationBehaviour> qoCreateRotateNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice,
                                                                   const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                   const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
                                                                   const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    if (!ArePresent(iDevice, iIC, iRenderTarget, iAvatar))
        return {};
    // Left and right are sides of one pad here, not hands: both toggles belong to the left
    // controller, as do the haptics below.
    const auto toggleLeft = GestureOnOffToggle::FromTouchpadButton(iDevice, QoHandId::Left, QoTouchpadArea::Left);
    const auto toggleRight = GestureOnOffToggle::FromTouchpadButton(iDevice, QoHandId::Left, QoTouchpadArea::Right);
    const auto hmd = Gesture3DPoseWatch::FromHMD(iDevice);
    if (!QO_CHECK(toggleLeft) || !QO_CHECK(toggleRight) || !QO_CHECK(hmd))
        return {};

    const auto haptics = GestureHaptics::FromController(iDevice, QoHandId::Left);
    const auto rotateVirtualDevice =
        QoRotateVirtualDevice::Create(toggleLeft, toggleRight, hmd, haptics, iDevice, iRenderTarget, iAvatar, iIC);
    if (!QO_CHECK(rotateVirtualDevice))
        return {};
    auto rotate = QoRotateNavigationBehaviour::Create(rotateVirtualDevice, iIC);
    QO_CHECK(rotate);
    return rotate;
}

QoUnknownPtr<QoSUIAirGrabBehaviour>
qoCreateAirGrabNavigation(const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                          const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                          const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    // The bundle is passed as a QoRenderTarget. That conversion needs its full definition, hence
    // the include; the forward declaration in the header is not enough.
    if (!ArePresent(iDevice, iIC, iRenderTarget, iAvatar))
        return {};
    // The button ids come in one set per hand, so each hand must be paired with its own set.
    const auto pointerLeft = Gesture3DPoseDrag::FromController(iDevice, QoHandId::Left, kLeft.gripButton);
    const auto pointerRight = Gesture3DPoseDrag::FromController(iDevice, QoHandId::Right, kRight.gripButton);
    const auto leftTap = Gesture3DTap::FromController(iDevice, QoHandId::Left, kLeft.padButton);
    const auto rightTap = Gesture3DTap::FromController(iDevice, QoHandId::Right, kRight.padButton);
    if (!QO_CHECK(pointerLeft) || !QO_CHECK(pointerRight) || !QO_CHECK(leftTap) || !QO_CHECK(rightTap))
        return {};

    // Left goes before right in both pairs, unlike in the arrow's device. The two drags share one
    // type and so do the two taps, so a swap would compile.
    const auto airGrabVirtualDevice = QoSUIAirGrabVirtualDevice::Create(pointerLeft, pointerRight, leftTap, rightTap,
                                                                        iDevice, iRenderTarget, iAvatar, iIC);
    if (!QO_CHECK(airGrabVirtualDevice))
        return {};
    auto airGrab = QoSUIAirGrabBehaviour::Create(airGrabVirtualDevice, iIC, iRenderTarget);
    // Unlike in the other factories, a null must return here, because the modes below are set
    // through the pointer.
    if (!QO_CHECK_AS(airGrab, "b"))
        return {};
    // One hand only moves the scene. With two, TwoHandMotion builds both frames on the room's
    // vertical, so it turns about that axis alone, and the changing distance between the hands
    // sets the scale.
    airGrab->Grab1Mode(QoAirGrab::Grab1::Translate);
    airGrab->Grab2RotationMode(QoAirGrab::Rotation::AboutVertical);
    airGrab->Grab2ZoomMode(QoAirGrab::Zoom::ByHandDistance);
    return airGrab;
}
