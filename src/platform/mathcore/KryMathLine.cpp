#include "platform/mathcore/KryMathLine.h"

#include "platform/mathcore/KryMathInputError.h"

KryMathLine::KryMathLine(const KryMathPoint& iOrigin, const KryMathVector& iDirection)
    : m_origin(iOrigin), m_direction(iDirection.Normalized()) {
    if (m_direction == KryMathVector())
        throw KryMathInputError("A line needs a direction");
}
