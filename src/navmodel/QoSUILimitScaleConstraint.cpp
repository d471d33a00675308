/*
 * Rescales the room about a centre when the magnification leaves its range, then reports once.
 */
#include "navmodel/QoSUILimitScaleConstraint.h"

#include "core/entities/QoSUIInteractionContext.h"

void QoSUILimitScaleConstraint::Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iIC.Get()))
        return;

    const KryMathTransformation sceneFromRoom = iIC->GetMatrix();
    const double magnification = iIC->GetInvInteractionContextScale();
    const auto magnifyTo = [&](double iBound) {
        const KryMathPoint center = CenterInScene(sceneFromRoom);
        // Magnification is the inverse of scale: at 10 with a maximum of 5, the room grows by 10 /
        // 5 = 2, which halves the magnification to 5.
        iIC->SetMatrix(KryMathTransformation::Scaling(magnification / iBound, center) * sceneFromRoom);
    };
    if (IsBelowRange(magnification))
        magnifyTo(m_minValue);
    if (m_maxValue > 0.0 && IsAboveRange(magnification))
        magnifyTo(m_maxValue);
    iIC->RecursiveDispatchSUIEntityUpdated();
}
