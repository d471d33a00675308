#pragma once

#include "platform/syskit/KryUnicodeString.h"

#include <utility>

/// Where the eyes that look through one screen stood in a frame. Of two, the later one tells more.
enum class QoEyeSide {
    Unknown,    ///< none of them had a pose
    InFront,    ///< all of those that had a pose were in front of the screen
    NotInFront, ///< at least one was behind it, or in its plane
};

/// Tells the user, through the error handler, once that an eye has left the side of a screen from which it looks
/// through it, and once that it is back. Meanwhile the screen keeps the view that the eye last had in front of it.
/// An eye that hovers at the screen's plane, in front in one frame and behind in the next, is told of once: it is back
/// only after some frames in front.
class QoEyeSideWatch {
public:
    /// Frames in a row in front of the screen before an eye that was told to be away is told to be back.
    static constexpr unsigned int kFramesInFrontBeforeBack = 3;

    /// @param iScreen the screen as the user knows it: `the screen "Left"`
    explicit QoEyeSideWatch(KryUnicodeString iScreen) : m_screen(std::move(iScreen)) {}

    /// Once a frame.
    void Note(QoEyeSide iSide);

private:
    KryUnicodeString m_screen;
    bool m_hasToldAway = false;
    unsigned int m_framesInFront = 0; ///< in a row, while told away
};
