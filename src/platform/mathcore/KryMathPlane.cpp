/*
 * Builds a plane from a point and a normal, and meets it with a line by weighing the height of the
 * line's origin against how fast the line climbs.
 */
#include "platform/mathcore/KryMathPlane.h"

#include "platform/mathcore/KryMathInputError.h"

KryMathPlane::KryMathPlane(const KryMathPoint& iOrigin, const KryMathVector& iNormal)
    : m_origin(iOrigin), m_normal(iNormal.Normalized()), m_firstDirection(m_normal.AnyPerpendicular()) {
    if (m_normal == KryMathVector())
        throw KryMathInputError("A plane needs a normal");
}

KryMathPlane::Intersection KryMathPlane::Intersect(const KryMathLine& iLine, double& oParameter,
                                                   const KryTolerance& iTolerance) const {
    const double height = SignedDistanceTo(iLine.GetOrigin());
    const double slope = iLine.GetDirection().Dot(m_normal);
    if (std::abs(slope) <= iTolerance.EpsilonForRelativeTest())
        return std::abs(height) <= iTolerance.EpsilonForAbsoluteTest() ? LineInPlane : NoIntersection;
    // Solves height + t * slope = 0 for t: height 3 and slope -0.5 give 6.
    oParameter = -height / slope;
    return OnePoint;
}
