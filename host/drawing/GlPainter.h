#pragma once

#include "drawing/Picture.h"

struct VisView;

/// Draws one view with OpenGL, in software, from the very matrices that the viewer handed over.
/// @throws std::runtime_error when there is no OpenGL to be had
Picture PaintView(const VisView& iView);
