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
class QoEyeSideWatch {
public:
    /// @param iScreen the screen as the user knows it: `the screen "Left"`
    explicit QoEyeSideWatch(KryUnicodeString iScreen) : m_screen(std::move(iScreen)) {}

    /// Once a frame.
    void Note(QoEyeSide iSide);

private:
    KryUnicodeString m_screen;
    bool m_hasToldAway = false;
};
