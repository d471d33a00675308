/*
 * Measures how far the room has moved from the calibrated reference along one of that reference's
 * axes, and moves it back by whatever exceeds the range.
 */
#include "navmodel/QoSUILimitPositionOffsetConstraint.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

#include <algorithm>

void QoSUILimitPositionOffsetConstraint::Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const int index = static_cast<int>(m_coordinate);
    // Crossed bounds are refused here, since std::clamp is undefined for them.
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(m_maxValue >= m_minValue) || !CheckIndex(index))
        return;

    const KryMathVector normal = m_reference.GetColumn(index).Normalized();
    const double offset = (iIC->GetMatrix().GetOrigin() - m_reference.GetOrigin()).Dot(normal);
    // With a range from -1 to 2, an offset of 3 has an excess of 1.
    const double excess = offset - std::clamp(offset, m_minValue, m_maxValue);
    qoMoveContext(*iIC, KryMathTransformation::Translation(normal * -excess));
}

void QoSUILimitPositionOffsetConstraint::Calibrate(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (QO_CHECK(iIC.Get()))
        m_reference = iIC->GetMatrix();
}
