/*
 * Converts between pixels, whose Y runs down from the top, and model units, with m_origin as the
 * offset from the centre.
 */
#include "platform/visbase/Kry2DViewpoint.h"

void Kry2DViewpoint::SetOrigin(const KryMathPoint2D& iOrigin) {
    m_origin = iOrigin;
    Modify();
}

KryMathPoint2D Kry2DViewpoint::ComputeModelFromPixel(const KryMathPoint2D& iPixel, const VisViewport& iViewport) const {
    if (iViewport.width <= 0.0F || iViewport.height <= 0.0F)
        return {};
    // With a zero origin, pixel (150, 25) of a 200 by 100 window gives (0.5, 0.25).
    return {(iPixel.x / iViewport.width - 0.5) * iViewport.Aspect() - m_origin.x,
            0.5 - iPixel.y / iViewport.height - m_origin.y};
}

KryMathPoint2D Kry2DViewpoint::ComputePixelFromModel(const KryMathPoint2D& iPoint, const VisViewport& iViewport) const {
    return {((iPoint.x + m_origin.x) / iViewport.Aspect() + 0.5) * iViewport.width,
            (0.5 - iPoint.y - m_origin.y) * iViewport.height};
}
