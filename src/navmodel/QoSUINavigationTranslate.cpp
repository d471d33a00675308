/*
 * Shifts the interaction context along the axis on each driven step, by the product of speed
 * factor, speed and time step.
 */
#include "navmodel/QoSUINavigationTranslate.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

void QoSUINavigationTranslate::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) {
    if (!IsDriven(iIC))
        return;
    const KryMathVector axis = qoAxisInScene(m_axis, m_axisElement);
    if (axis == KryMathVector())
        return;
    // A factor of 0.5, a speed of 4 and a time step of 2 give a distance of 4.
    const double distance = GetSpeedFactor() * GetSpeed() * iDeltaTime;
    qoMoveContext(*iIC, KryMathTransformation::Translation(axis * distance));
}
