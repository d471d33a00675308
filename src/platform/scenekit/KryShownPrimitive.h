#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/scenekit/KryGraphicAttributeSet.h"

#include <functional>

class KryGraphicPrimitive;
class KryPixelImage;
class KryRep;

/// All that a renderer needs to draw one primitive. The references hold only during the visit.
struct KryShownPrimitive {
    const KryRep& rep;
    /// Triangles and lines are in its mesh; a Kry2DGeometricTextGP has a text instead.
    const KryGraphicPrimitive& primitive;
    KryMathTransformation worldFromLocal;
    /// After inheritance and the material. It multiplies the texture.
    KryColor color;
    bool lit = true;
    const KryPixelImage* texture = nullptr;
};

/// Visits every primitive that is shown in and below the rep, in scene order.
void KryForEachShownPrimitive(const KryRep& iRoot, const std::function<void(const KryShownPrimitive&)>& iVisit);
