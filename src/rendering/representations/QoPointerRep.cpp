/*
 * Shows a beam as one cylinder primitive that is replaced whenever its length, direction or colour
 * is set. The replacing goes through ReplaceCylinder, which records the length and colour only
 * once the new primitive is in the rep. The first length stays apart in m_length, for Rebuild to
 * return to.
 */
#include "rendering/representations/QoPointerRep.h"

#include "platform/scenekit/KryPickingRender.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"

namespace {

/// An opaque volume in its own true colour.
constexpr std::uint32_t kCylinderFlags = 0xFF043430;
/// A thin beam needs few facets.
constexpr double kCylinderSag = 2.0;

} // namespace

// CreateCylinder reads m_direction and m_radius, so both must stay declared ahead of m_cylinder.
QoPointerRep::QoPointerRep(const KryMathVector& iDirection, float iLength, float iRadius)
    : m_direction(iDirection), m_length(iLength), m_radius(iRadius), m_builtLength(iLength),
      m_cylinder(CreateCylinder(iLength)) {
    SetAttributeFlags(KryGraphicAttributeSet::kPointerFlags);
    AddGP(m_cylinder, {kCylinderFlags, kNormalColor});
}

void QoPointerRep::SetFromTo(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iHighlighted, double iScale) {
    // Only the distance between the points counts: 200 apart at a scale of 1.5 gives a beam 300
    // long.
    ReplaceCylinder(static_cast<float>(iFrom.DistanceTo(iTo) * iScale),
                    iHighlighted ? kHighlightedColor : kNormalColor);
    m_modified = true;
}

void QoPointerRep::SetDirection(const KryMathVector& iDirection) {
    m_direction = KryMathDirectionf(iDirection);
    // Takes the built values, so that a beam stretched by SetFromTo stays stretched.
    ReplaceCylinder(m_builtLength, m_builtColor);
}

void QoPointerRep::Rebuild() {
    if (!m_modified)
        return;
    ReplaceCylinder(m_length, kNormalColor);
    m_modified = false;
}

void QoPointerRep::Draw(KryRepRender& ioRender) const {
    if (!dynamic_cast<const KryPickingRender*>(&ioRender))
        Kry3DCustomRep::Draw(ioRender);
}

QoUnknownPtr<KryGraphicPrimitive> QoPointerRep::CreateCylinder(float iLength) const {
    return Kry3DCylinderGP::Create({}, Direction() * iLength, m_radius, kCylinderSag);
}

void QoPointerRep::ReplaceCylinder(float iLength, const KryColor& iColor) {
    const QoUnknownPtr<KryGraphicPrimitive> cylinder = CreateCylinder(iLength);
    if (!Modify(m_cylinder.Get(), cylinder, {kCylinderFlags, iColor}))
        return;
    m_cylinder = cylinder;
    m_builtLength = iLength;
    m_builtColor = iColor;
}
