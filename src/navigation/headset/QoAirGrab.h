#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

/// The modes of the air grab, and the frames by which it measures what the hands have done. All is in the room.
namespace QoAirGrab {

/// What one hand does to the scene.
enum class Grab1 {
    Translate = 0,
    TranslateAndTurn = 1, ///< it also turns it about the vertical, once the hand has turned far enough
};

/// The axis on which the frame of two hands is built.
enum class Rotation {
    AboutVertical = 0,
    AboutHandsAxis = 1, ///< the one about which they have turned since they grabbed
};

enum class Zoom { ByHandDistance = 0, None = 1 };

struct Hands {
    KryMathPoint left;
    KryMathPoint right;

    KryMathVector Span() const { return right - left; }
};

/// The frame at a hand that has its heading but neither pitch nor roll; empty while it points straight up or down.
QoOpt<KryMathTransformation> UprightFrame(const KryMathTransformation& iRoomFromHand);

/// The motion that takes the frame of the hands as they are now back to their frame at the start. Its scale is the
/// start distance over the present one. Empty when the hands are too close, or the rotation mode finds no axis.
QoOpt<KryMathTransformation> TwoHandMotion(const Hands& iStart, const Hands& iNow, Rotation iRotation, Zoom iZoom);

} // namespace QoAirGrab
