#pragma once

#include "platform/devcore/gestures/QoGestureDrag.h"
#include "platform/devcore/gestures/QoGestureHaptics.h"
#include "platform/devcore/gestures/QoGestureTap.h"
#include "platform/devcore/gestures/QoGestureToggle.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/mathcore/QoMathPointer.h"

/// The quarters of a touch pad, between its diagonals.
enum class QoTouchpadArea { Down = 0, Up = 1, Right = 2, Left = 3 };

/// Makes the gestures of a headset and its controllers. Poses are in the room. Every function answers null for a null
/// device, and those that take a hand also for an invalid one and for a device without that hand's tracker.
namespace QoGestureFactory {

using Device = QoUnknownPtr<QoDeviceHandle>;

struct Gesture3DPoseWatch {
    static QoUnknownPtr<QoGestureWatch<KryMathTransformation>> FromHMD(const Device& iDevice);
};

struct Gesture3DPosePointerWatch {
    /// The controller's pose with the value of its trigger.
    static QoUnknownPtr<QoGestureWatch<QoMathPosePointer>> FromControllerTrigger(const Device& iDevice, QoHandId iHand);
};

struct Gesture3DPointerWatch {
    /// The controller's origin and Z axis, which is the opposite of where it points, with the value of its trigger.
    static QoUnknownPtr<QoGestureWatch<QoMathPointer>> FromControllerLaser(const Device& iDevice, QoHandId iHand);
};

struct GestureOnOffWatch {
    /// True while the pad is pressed in that area.
    static QoUnknownPtr<QoGestureWatch<bool>> FromTouchpadButton(const Device& iDevice, QoHandId iHand,
                                                                 QoTouchpadArea iArea);
};

struct GestureOnOffToggle {
    /// On while the pad is pressed in that area.
    static QoUnknownPtr<QoGestureToggle<bool>> FromTouchpadButton(const Device& iDevice, QoHandId iHand,
                                                                  QoTouchpadArea iArea);
};

struct Gesture2DToggle {
    /// On while the pad is pressed. Pressed or not, its value is where the pad is touched.
    static QoUnknownPtr<QoGestureToggle<KryMathPoint2D>> FromControllerTouchpadClick(const Device& iDevice,
                                                                                     QoHandId iHand);
};

struct Gesture3DPoseDrag {
    static QoUnknownPtr<QoGestureDrag<KryMathTransformation>> FromController(const Device& iDevice, QoHandId iHand,
                                                                             QoAtomicID iButton);
    /// A bare hand drags while it pinches.
    static QoUnknownPtr<QoGestureDrag<KryMathTransformation>> FromArm(const Device& iDevice, QoHandId iHand);
};

struct Gesture3DTap {
    /// Where the controller is.
    static QoUnknownPtr<QoGestureTap<KryMathPoint>> FromController(const Device& iDevice, QoHandId iHand,
                                                                   QoAtomicID iButton);
};

struct GestureHaptics {
    static QoUnknownPtr<QoGestureHaptics> FromController(const Device& iDevice, QoHandId iHand);
};

} // namespace QoGestureFactory
