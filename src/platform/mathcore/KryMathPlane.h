#pragma once

#include "platform/mathcore/KryMathLine.h"
#include "platform/mathcore/KryTolerance.h"

/// An endless plane with an orthonormal frame: first direction x second direction = normal.
class KryMathPlane {
public:
    enum Intersection { NoIntersection = 0, OnePoint = 1, LineInPlane = 2 };

    /// The XY plane.
    KryMathPlane() = default;
    /// @throws KryMathInputError for a zero normal
    KryMathPlane(const KryMathPoint& iOrigin, const KryMathVector& iNormal);

    const KryMathPoint& GetOrigin() const { return m_origin; }
    const KryMathVector& GetNormal() const { return m_normal; }
    const KryMathVector& GetFirstDirection() const { return m_firstDirection; }
    KryMathVector GetSecondDirection() const { return m_normal.Cross(m_firstDirection); }

    /// Positive on the side to which the normal points.
    double SignedDistanceTo(const KryMathPoint& iPoint) const { return (iPoint - m_origin).Dot(m_normal); }
    KryMathPoint Project(const KryMathPoint& iPoint) const { return iPoint - m_normal * SignedDistanceTo(iPoint); }

    /// @param oParameter the line's parameter at the plane; written for OnePoint only
    Intersection Intersect(const KryMathLine& iLine, double& oParameter,
                           const KryTolerance& iTolerance = KryGetDefaultTolerance()) const;

private:
    KryMathPoint m_origin;
    KryMathVector m_normal = kAxisZ;
    KryMathVector m_firstDirection = kAxisX;
};
