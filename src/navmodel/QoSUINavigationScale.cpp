#include "navmodel/QoSUINavigationScale.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/runcore/QoClock.h"

void QoSUINavigationScale::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) {
    if (!IsDriven(iIC))
        return;
    const double ratio = 1.0 + GetSpeedFactor() * GetSpeed() * iDeltaTime / kTicksPerSecond;
    // Shrinking through a very long frame would collapse or mirror the room.
    if (ratio > 0.0)
        qoMoveContext(*iIC, KryMathTransformation::Scaling(ratio, CenterInScene(iIC->GetMatrix())));
}
