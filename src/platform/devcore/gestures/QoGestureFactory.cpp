/*
 * Binds a device, a hand and small reader functions into watches, toggles, drags, taps and
 * haptics. The readers build on one another: the pose feeds the position and the pose pointer, and
 * the pose pointer feeds the laser, so a lost tracker empties them all. A factory that takes a
 * hand checks it before it makes the gesture. After that the gesture calls its reader whenever its
 * value is wanted; the readers keep no state of their own.
 */
#include "platform/devcore/gestures/QoGestureFactory.h"

#include <cmath>

namespace QoGestureFactory {

namespace {

// The tracker alone decides whether the device has that hand; buttons and analog values are not
// looked at. The device is tested first, so that a null one is never dereferenced.
bool HasHand(const Device& iDevice, QoHandId iHand) {
    return iDevice && (iHand == QoHandId::Left || iHand == QoHandId::Right) &&
           iDevice->HasComponent(QoAtomicType::TRACKER, QoHeadsetIDs::Of(iHand).tracker);
}

/// A gesture whose value iRead takes from the device and the components of that hand.
template <class Gesture, class Read, class... Arguments>
QoUnknownPtr<Gesture> MakeForHand(const Device& iDevice, QoHandId iHand, Read iRead, Arguments... iArguments) {
    if (!HasHand(iDevice, iHand))
        return {};
    // Turns a function of device and IDs into the one-argument Reader of QoGestureWatch. The
    // gesture keeps it beyond this call, hence the captures by value.
    const auto reader = [iRead, iHand](const QoDeviceHandle& iHandle) {
        return iRead(iHandle, QoHeadsetIDs::Of(iHand));
    };
    // The extra arguments follow the reader in the gesture's constructor: a button for a drag or a
    // tap, a condition for a toggle, none for a plain watch.
    return qoMake<Gesture>(iDevice, reader, iArguments...);
}

QoOpt<KryMathTransformation> ReadPose(const QoDeviceHandle& iDevice, const QoControllerIDs& iController) {
    return iDevice.Tracker(iController.tracker);
}

QoOpt<KryMathPoint> ReadPosition(const QoDeviceHandle& iDevice, const QoControllerIDs& iController) {
    if (const auto pose = ReadPose(iDevice, iController))
        return pose->GetOrigin();
    return {};
}

// The pose decides whether there is a pointer; the trigger only adds its value, so a released
// trigger still gives one.
QoOpt<QoMathPosePointer> ReadPosePointer(const QoDeviceHandle& iDevice, const QoControllerIDs& iController) {
    if (const auto pose = ReadPose(iDevice, iController))
        return QoMathPosePointer{*pose, iDevice.Analog(iController.triggerValue)};
    return {};
}

QoOpt<QoMathPointer> ReadLaser(const QoDeviceHandle& iDevice, const QoControllerIDs& iController) {
    if (const auto pointer = ReadPosePointer(iDevice, iController))
        return QoMathPointer{pointer->pose.GetOrigin(), pointer->pose * kAxisZ, pointer->value};
    return {};
}

QoOpt<KryMathPoint2D> ReadTouch(const QoDeviceHandle& iDevice, const QoControllerIDs& iController) {
    const KryMathPoint2D touch(iDevice.Analog(iController.padX), iDevice.Analog(iController.padY));
    // A reading of exactly (0, 0) counts as no touch, so a finger at the very centre goes
    // unnoticed.
    if (touch == KryMathPoint2D())
        return {};
    return touch;
}

// The larger coordinate wins: (0.5, -0.8) is Down and (-0.9, 0.3) is Left. On a diagonal the
// comparison is not strict enough for x, so (0.5, 0.5) is Up.
QoTouchpadArea AreaOf(const KryMathPoint2D& iTouch) {
    if (std::abs(iTouch.x) > std::abs(iTouch.y))
        return iTouch.x > 0.0 ? QoTouchpadArea::Right : QoTouchpadArea::Left;
    return iTouch.y > 0.0 ? QoTouchpadArea::Up : QoTouchpadArea::Down;
}

auto IsPressedIn(QoHandId iHand, QoTouchpadArea iArea) {
    return [iHand, iArea](const QoDeviceHandle& iDevice) {
        const QoControllerIDs& controller = QoHeadsetIDs::Of(iHand);
        const auto touch = ReadTouch(iDevice, controller);
        // The touch is tested before it is dereferenced. A pad that is pressed without a touch
        // reading is therefore pressed in no area.
        return touch && AreaOf(*touch) == iArea && iDevice.Button(controller.padButton);
    };
}

} // namespace

QoUnknownPtr<QoGestureWatch<KryMathTransformation>> Gesture3DPoseWatch::FromHMD(const Device& iDevice) {
    if (!iDevice)
        return {};
    // Only a null device is turned away here. Whether the head is tracked shows later, in what the
    // watch answers.
    return qoMake<QoGestureWatch<KryMathTransformation>>(
        iDevice, [](const QoDeviceHandle& iHandle) { return iHandle.Tracker(QoHeadsetIDs::kHead); });
}

QoUnknownPtr<QoGestureWatch<QoMathPosePointer>> Gesture3DPosePointerWatch::FromControllerTrigger(const Device& iDevice,
                                                                                                 QoHandId iHand) {
    return MakeForHand<QoGestureWatch<QoMathPosePointer>>(iDevice, iHand, ReadPosePointer);
}

QoUnknownPtr<QoGestureWatch<QoMathPointer>> Gesture3DPointerWatch::FromControllerLaser(const Device& iDevice,
                                                                                       QoHandId iHand) {
    return MakeForHand<QoGestureWatch<QoMathPointer>>(iDevice, iHand, ReadLaser);
}

QoUnknownPtr<QoGestureWatch<bool>> GestureOnOffWatch::FromTouchpadButton(const Device& iDevice, QoHandId iHand,
                                                                         QoTouchpadArea iArea) {
    if (!HasHand(iDevice, iHand))
        return {};
    // The condition serves as the reader. It always gives a bool, so the watch's Context is never
    // empty, just true or false.
    return qoMake<QoGestureWatch<bool>>(iDevice, IsPressedIn(iHand, iArea));
}

QoUnknownPtr<QoGestureToggle<bool>> GestureOnOffToggle::FromTouchpadButton(const Device& iDevice, QoHandId iHand,
                                                                           QoTouchpadArea iArea) {
    if (!HasHand(iDevice, iHand))
        return {};
    // The same condition gives both the value and the state. A finger that slides from Up to Right
    // on a pressed pad switches the Up toggle off and the Right one on, without a release.
    return qoMake<QoGestureToggle<bool>>(iDevice, IsPressedIn(iHand, iArea), IsPressedIn(iHand, iArea));
}

QoUnknownPtr<QoGestureToggle<KryMathPoint2D>> Gesture2DToggle::FromControllerTouchpadClick(const Device& iDevice,
                                                                                           QoHandId iHand) {
    // Asks for the button alone, so the toggle also goes on where ReadTouch finds no touch; its
    // event then carries a default point.
    const auto isPressed = [iHand](const QoDeviceHandle& iHandle) {
        return iHandle.Button(QoHeadsetIDs::Of(iHand).padButton);
    };
    return MakeForHand<QoGestureToggle<KryMathPoint2D>>(iDevice, iHand, ReadTouch, isPressed);
}

QoUnknownPtr<QoGestureDrag<KryMathTransformation>>
Gesture3DPoseDrag::FromController(const Device& iDevice, QoHandId iHand, QoAtomicID iButton) {
    return MakeForHand<QoGestureDrag<KryMathTransformation>>(iDevice, iHand, ReadPose, iButton);
}

QoUnknownPtr<QoGestureDrag<KryMathTransformation>> Gesture3DPoseDrag::FromArm(const Device& iDevice, QoHandId iHand) {
    // The pinch arrives as the hand's trigger button, so this is a controller drag with the button
    // already chosen.
    return FromController(iDevice, iHand, QoHeadsetIDs::Of(iHand).triggerButton);
}

QoUnknownPtr<QoGestureTap<KryMathPoint>> Gesture3DTap::FromController(const Device& iDevice, QoHandId iHand,
                                                                      QoAtomicID iButton) {
    return MakeForHand<QoGestureTap<KryMathPoint>>(iDevice, iHand, ReadPosition, iButton);
}

QoUnknownPtr<QoGestureHaptics> GestureHaptics::FromController(const Device& iDevice, QoHandId iHand) {
    if (!HasHand(iDevice, iHand))
        return {};
    return qoMake<QoGestureHaptics>(iDevice, QoHeadsetIDs::Of(iHand).tracker);
}

} // namespace QoGestureFactory
