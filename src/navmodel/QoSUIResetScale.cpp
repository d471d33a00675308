/*
 * Suspends navigation on the press; on the release, resumes it and scales the context by its
 * inverse scale about the motion centre. The weak pointer to the suspended context doubles as the
 * held state between steps.
 */
#include "navmodel/QoSUIResetScale.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

void QoSUIResetScale::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double /*iDeltaTime*/) {
    if (!CanStep(iIC))
        return;
    const bool held = GetSpeedFactor() != 0.0;
    if (held && !m_suspendedContext) {
        iIC->SuspendNavigation(true);
        m_suspendedContext = iIC;
    } else if (!held && m_suspendedContext) {
        ResumeNavigation();
        // With an inverse scale of 0.5, a point 4 units from the centre ends up 2 units from it.
        const KryMathPoint center = CenterInScene(iIC->GetMatrix());
        qoMoveContext(*iIC, KryMathTransformation::Scaling(iIC->GetInvInteractionContextScale(), center));
    }
}

void QoSUIResetScale::Interrupt() {
    QoSUINavigationTransform::Interrupt();
    ResumeNavigation();
}

void QoSUIResetScale::ResumeNavigation() {
    // The context may have died since the press; there is then nothing to resume.
    if (QoSUIInteractionContext* const context = m_suspendedContext.Get())
        context->SuspendNavigation(false);
    m_suspendedContext = nullptr;
}
