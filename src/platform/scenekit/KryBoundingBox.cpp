/*
 * Grows, transforms and tests boxes whose empty state is a pair of inverted, infinite corners. The
 * first point added thus becomes both corners without a special case, but the other operations
 * test for empty before they use the corners.
 */
#include "platform/scenekit/KryBoundingBox.h"

#include <algorithm>

namespace {
/// Keeps rounding from culling a ray that meets a flat box or grazes an edge.
constexpr double kCullingMargin = 1e-3;
} // namespace

KryBoundingBox& KryBoundingBox::operator+=(const KryMathPoint& iPoint) {
    for (int axis = 0; axis < 3; ++axis) {
        m_min[axis] = std::min(m_min[axis], iPoint[axis]);
        m_max[axis] = std::max(m_max[axis], iPoint[axis]);
    }
    return *this;
}

KryBoundingBox& KryBoundingBox::operator+=(const KryBoundingBox& iOther) {
    // The corners of an empty box are infinite, and adding them would stretch this one without
    // limit.
    if (!iOther.IsEmpty())
        (*this += iOther.m_min) += iOther.m_max;
    return *this;
}

KryBoundingBox KryBoundingBox::Transformed(const KryMathTransformation& iTransformation) const {
    KryBoundingBox box;
    if (IsEmpty())
        return box;

    // The result is loose: a unit square turned by 45 degrees gets a box 1.41 wide, and turning
    // that box back gives 2, not 1.
    for (const double x : {m_min.x, m_max.x}) {
        for (const double y : {m_min.y, m_max.y}) {
            for (const double z : {m_min.z, m_max.z})
                box += iTransformation * KryMathPoint(x, y, z);
        }
    }
    return box;
}

Kry3DBoundingSphere KryBoundingBox::GetEnclosingSphere() const {
    return IsEmpty() ? Kry3DBoundingSphere() : Kry3DBoundingSphere(GetCenter(), GetSize().Norm() / 2.0);
}

bool KryBoundingBox::IsCrossedBy(const KryMathPoint& iOrigin, const KryMathVector& iDirection, double iNear,
                                 double iFar) const {
    if (IsEmpty())
        return false;

    // Narrows the span of t, axis by axis, to where the ray runs between both sides. With x from 2
    // to 3, origin 0, direction 1 and iNear 0, entry becomes 1.999 and exit at most 3.001.
    double entry = iNear;
    double exit = iFar;
    for (int axis = 0; axis < 3; ++axis) {
        const double toLowSide = m_min[axis] - kCullingMargin - iOrigin[axis];
        const double toHighSide = m_max[axis] + kCullingMargin - iOrigin[axis];
        // A ray parallel to these sides never reaches them, and the division could be 0 / 0; it
        // passes if it starts between them.
        if (iDirection[axis] == 0.0) {
            if (toLowSide > 0.0 || toHighSide < 0.0)
                return false;
            continue;
        }
        const double atLowSide = toLowSide / iDirection[axis];
        const double atHighSide = toHighSide / iDirection[axis];
        entry = std::max(entry, std::min(atLowSide, atHighSide));
        exit = std::min(exit, std::max(atLowSide, atHighSide));
    }
    return entry <= exit;
}
