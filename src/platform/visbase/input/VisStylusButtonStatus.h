#pragma once

#include <cstdint>

/// What a stylus does at a pose: the code of KryGraphicWindow::HandleStylusEvent.
enum VisStylusButtonStatus : std::uint32_t {
    QO_LEAVE = 0,            ///< it stops pointing, and nothing is under it
    QO_MOVE_WITHOUTPICK = 1, ///< it has hardly moved, and keeps its last pick
    QO_MOVE = 2,             ///< picks
    QO_PRESS = 3,            ///< picks
    QO_RELEASE = 4,          ///< keeps what was pressed
    QO_MOVE_PRESSED = 5,     ///< keeps what was pressed
};
