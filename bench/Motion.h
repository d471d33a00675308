#pragma once

#include "platform/mathcore/KryMathTransformation.h"

#include <cstddef>

/// The frames after which a body's motion repeats. Its samples are made beforehand, so that making them is not timed.
inline constexpr std::size_t kCycleLength = 100;

/// In the room.
struct BodyPose {
    KryMathTransformation head;
    KryMathTransformation rightHand;
    KryMathTransformation leftHand;
};

/// Somebody who stands at the room's origin, sways and looks about, and waves both hands up and down.
inline BodyPose SwayingBody(std::size_t iFrame) {
    constexpr double kSway = 150.0;
    constexpr double kTurn = 0.3;
    constexpr double kHandPitch = 0.3;
    const double phase = 2 * KryPI * static_cast<double>(iFrame % kCycleLength) / kCycleLength;
    const auto body = KryMathTransformation::Translation({kSway * std::sin(phase), 0, kSway * std::cos(phase)}) *
                      KryMathTransformation::Rotation(kTurn * std::sin(phase), kAxisY);
    const auto pitch = KryMathTransformation::Rotation(kHandPitch * std::cos(phase), kAxisX);
    return {.head = body * KryMathTransformation::Translation({0, 1700, 0}),
            .rightHand = body * KryMathTransformation::Translation({250, 1100, -300}) * pitch,
            .leftHand = body * KryMathTransformation::Translation({-250, 1100, -300}) * pitch};
}
