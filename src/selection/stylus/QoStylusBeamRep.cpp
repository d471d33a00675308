/*
 * Sets up an unlit red representation around a single beam primitive, and leaves it out of picking
 * renders.
 */
#include "selection/stylus/QoStylusBeamRep.h"

#include "platform/scenekit/KryPickingRender.h"

namespace {

constexpr KryColor kBeamColor{255, 0, 0};

} // namespace

QoStylusBeamRep::QoStylusBeamRep() {
    // The whole type mask is cleared first, so that line is the one type left set.
    SetAttributeFlags(KryGraphicAttributeSet::kTypeMask, false);
    SetAttributeFlags(KryGraphicAttributeSet::kNoPick | KryGraphicAttributeSet::kTypeLine |
                      KryGraphicAttributeSet::kUnlit);
    SetBoundingElement(Kry3DBoundingSphere::Unbounded());
    AddGP(m_primitive, {.color = kBeamColor});
}

void QoStylusBeamRep::Draw(KryRepRender& ioRender) const {
    if (!dynamic_cast<const KryPickingRender*>(&ioRender))
        Kry3DCustomRep::Draw(ioRender);
}
