/*
 * Compares and clamps values for the limits, with some slack at both bounds.
 */
#include "navmodel/QoSUILimitRange.h"

#include "platform/mathcore/KryTolerance.h"
#include "platform/objkit/Check.h"

bool QoSUILimitRange::IsBelowRange(double iValue) const {
    return iValue < m_minValue - KryGetDefaultTolerance().EpsilonForRelativeTest();
}

bool QoSUILimitRange::IsAboveRange(double iValue) const {
    return iValue > m_maxValue + KryGetDefaultTolerance().EpsilonForRelativeTest();
}

double QoSUILimitRange::Clamp(double iValue) const {
    // With a minimum of 5 and a maximum of 3, a value of 4 is raised to 5, then lowered to 3.
    const double raised = IsBelowRange(iValue) ? m_minValue : iValue;
    return IsAboveRange(raised) ? m_maxValue : raised;
}

bool QoSUILimitRange::CheckIndex(int iIndex) {
    return QO_CHECK_AS(0 <= iIndex && iIndex <= 2, "Internal error");
}
