#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <optional>
#include <utility>

/// Where the eyes that look through one screen stood in a frame. Of two, the later one tells more.
enum class QoEyeSide {
    Unknown,    ///< none of them had a pose
    InFront,    ///< all of those that had a pose were in front of the screen
    NotInFront, ///< at least one was behind it, or in its plane
};

/// Tells the user, through the error handler, once that an eye has left the side of a screen from which it looks
/// through it, and once that it is back. Meanwhile the screen keeps the view that the eye last had in front of it.
/// An eye that hovers at the screen's plane, as the head of a seated user sways, is told of once: it is back only once
/// it is clearly in front, kMarginBeforeBack away from the plane, or, where its distance is not known, after some
/// frames in a row in front.
class QoEyeSideWatch {
public:
    /// How far in front of the screen's plane, in millimetres, an eye that was told to be away is told to be back.
    static constexpr double kMarginBeforeBack = 50.0;
    /// Frames in a row in front of the screen before an eye whose distance is not known is told to be back.
    static constexpr unsigned int kFramesInFrontBeforeBack = 3;

    /// @param iScreen the screen as the user knows it: `the screen "Left"`
    explicit QoEyeSideWatch(KryUnicodeString iScreen) : m_screen(std::move(iScreen)) {}

    /// Once a frame.
    /// @param iDistance for an eye in front, the distance to the screen's plane in millimetres of the eye that is
    /// nearest to it, where it is known
    void Note(QoEyeSide iSide, std::optional<double> iDistance = {});

private:
    KryUnicodeString m_screen;
    bool m_hasToldAway = false;
    unsigned int m_framesInFront = 0; ///< in a row, while told away
};
