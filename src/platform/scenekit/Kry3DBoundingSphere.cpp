/*
 * Merges two spheres into the smallest one around both, and carries a sphere through a
 * transformation; an unbounded one adds nothing and is not transformed.
 */
#include "platform/scenekit/Kry3DBoundingSphere.h"

#include <algorithm>

Kry3DBoundingSphere& Kry3DBoundingSphere::operator+=(const Kry3DBoundingSphere& iOther) {
    if (!iOther.IsBounded())
        return *this;

    const double distance = m_center.DistanceTo(iOther.m_center);
    // Of two spheres with the same centre, one holds the other, so these two tests also keep a
    // zero distance from the division below.
    if (!IsBounded() || distance + m_radius <= iOther.m_radius)
        return *this = iOther;
    if (distance + iOther.m_radius <= m_radius)
        return *this;

    // Centres 10 apart with radii 2 and 4 give radius 8, and the centre moves by 6 towards the
    // other.
    const double radius = (distance + m_radius + iOther.m_radius) / 2.0;
    return *this = {m_center + (iOther.m_center - m_center) * ((radius - m_radius) / distance), radius};
}

Kry3DBoundingSphere Kry3DBoundingSphere::Transformed(const KryMathTransformation& iTransformation) const {
    if (!IsBounded())
        return *this;

    // The longest axis decides: scales of 1, 2 and 3 triple the radius.
    const double stretch = std::max({iTransformation.GetColumn(0).Norm(), iTransformation.GetColumn(1).Norm(),
                                     iTransformation.GetColumn(2).Norm()});
    return {iTransformation * m_center, m_radius * stretch};
}
