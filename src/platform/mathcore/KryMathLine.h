#pragma once

#include "platform/mathcore/KryMathPoint.h"

/// An endless line. Its direction is of unit length, so a parameter is a signed distance from its origin.
class KryMathLine {
public:
    /// @throws KryMathInputError for a zero direction
    KryMathLine(const KryMathPoint& iOrigin, const KryMathVector& iDirection);

    const KryMathPoint& GetOrigin() const { return m_origin; }
    const KryMathVector& GetDirection() const { return m_direction; }

    KryMathPoint EvalPoint(double iParameter) const { return m_origin + m_direction * iParameter; }
    /// The parameter of the point's projection.
    double ParameterOf(const KryMathPoint& iPoint) const { return (iPoint - m_origin).Dot(m_direction); }
    KryMathPoint Project(const KryMathPoint& iPoint) const { return EvalPoint(ParameterOf(iPoint)); }
    double DistanceTo(const KryMathPoint& iPoint) const { return iPoint.DistanceTo(Project(iPoint)); }

private:
    KryMathPoint m_origin;
    KryMathVector m_direction;
};
