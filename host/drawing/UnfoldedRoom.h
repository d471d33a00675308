#pragma once

#include "drawing/Picture.h"
#include "platform/mathcore/KryMathTransformation.h"

#include <span>

/// A screen of a room, and what it shows. Lengths are millimetres.
struct Wall {
    KryMathTransformation roomFromScreen;
    double width;
    double height;
    const Picture* picture;
};

/// The walls laid flat, as one opens a cardboard box: the first stays, and the others turn about the lines where they
/// meet it. One that faces the first hangs on an earlier wall instead.
Picture Unfold(std::span<const Wall> iWalls);
