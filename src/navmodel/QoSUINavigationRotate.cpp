/*
 * Turns input, speed and elapsed ticks into a rotation of the room about an axis and a centre,
 * both resolved anew at each step.
 */
#include "navmodel/QoSUINavigationRotate.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/mathcore/KryTolerance.h"
#include "platform/runcore/QoClock.h"

void QoSUINavigationRotate::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) {
    if (!IsDriven(iIC))
        return;
    const KryMathVector axis = qoAxisInScene(m_axis, m_axisElement);
    if (axis == KryMathVector())
        return;
    // At 1 radian per second and half input, half a second of ticks gives 0.25 radians.
    const double angle = GetSpeedFactor() * GetSpeed() * iDeltaTime / kTicksPerSecond;
    qoMoveContext(*iIC, KryMathTransformation::Rotation(angle, axis, CenterInScene(KryMathTransformation())));
}

bool QoSUINavigationRotate::SetAxis(const KryMathVector& iAxis) {
    // Checked before normalising, which needs a length to divide by.
    if (!QO_CHECK(iAxis.Norm() > KryGetDefaultTolerance().EpsilonForRelativeTest()))
        return false;
    m_axis = iAxis.Normalized();
    return true;
}
