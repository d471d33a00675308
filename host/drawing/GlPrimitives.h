#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class KryPixelImage;
class KryRep;

/// Draws all that is shown in and below a rep into the current OpenGL context: first what is opaque, then what is not.
/// The light is fixed in the scene, so that a surface looks the same from every display.
void DrawRep(const KryRep& iRoot, const KryMathTransformation& iEyeFromScene);

/// Covers the viewport with an image. It replaces both matrices.
void DrawBackdrop(const KryPixelImage& iImage);

/// Replaces the current OpenGL matrix.
void LoadMatrix(const KryMathTransformation& iMatrix);
