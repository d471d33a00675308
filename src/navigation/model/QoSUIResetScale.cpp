/*
 * Suspends navigation while the speed factor is nonzero and, once it returns to 0, scales the
 * context by its inverse scale about the center; steps without such a change do nothing.
 */
#include "navigation/model/QoSUIResetScale.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/model/QoSUIContextMotion.h"

void QoSUIResetScale::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double /*iDeltaTime*/) {
    if (!CanStep(iIC))
        return;
    const bool held = GetSpeedFactor() != 0.0;
    if (held == m_wasHeld)
        return;
    m_wasHeld = held;

    iIC->SuspendNavigation(held);
    if (!held) {
        const KryMathPoint center = CenterInScene(iIC->GetMatrix());
        qoMoveContext(*iIC, KryMathTransformation::Scaling(iIC->GetInvInteractionContextScale(), center));
    }
}
