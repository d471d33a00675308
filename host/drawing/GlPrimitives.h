#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class KryPixelImage;
class KryRep;

/// Draws all that is shown in and below a rep into the current OpenGL context: first what is opaque, then what is not.
/// The light is fixed in the scene, so that a surface looks the same from every display.
void DrawRep(const KryRep& iRoot, const KryMathTransformation& iEyeFromScene);

/// Which way a backdrop is turned over before it is drawn.
struct BackdropFlips {
    bool x = false; ///< left and right swapped
    bool y = false; ///< upside down
};

/// Covers the viewport with an image, its bottom row at the bottom unless it is flipped. It replaces both matrices.
void DrawBackdrop(const KryPixelImage& iImage, BackdropFlips iFlips = {});

/// Replaces the current OpenGL matrix.
void LoadMatrix(const KryMathTransformation& iMatrix);
