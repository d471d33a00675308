/*
 * Levels the room at the step where the control goes from held to released. Step finds that moment
 * by comparing the speed factor with the state kept from the step before.
 */
#include "navmodel/QoSUIResetHorizontal.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

namespace {

/// The turn about X that stands a Y-up room in a Z-up scene.
constexpr double kUprightTilt = KryPI / 2.0;

KryMathTransformation Levelled(const KryMathTransformation& iSceneFromRoom) {
    // The scale goes first, so that the angles are read from a plain rotation.
    KryMathTransformation levelled = iSceneFromRoom.WithoutScale();
    double angles[3];
    levelled.GetEulerAngles(angles);
    angles[1] = kUprightTilt;
    levelled.ComputeMatrixFromEulerAngles(angles);
    return levelled;
}

} // namespace

void QoSUIResetHorizontal::Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double /*iDeltaTime*/) {
    if (!CanStep(iIC))
        return;
    const bool held = GetSpeedFactor() != 0.0;
    if (m_wasHeld && !held)
        qoPlaceContext(*iIC, Levelled(iIC->GetMatrix()));
    m_wasHeld = held;
}

void QoSUIResetHorizontal::Interrupt() {
    QoSUINavigationTransform::Interrupt();
    // Otherwise the first step after an interruption, with the control at rest, would count as a
    // release and level the room.
    m_wasHeld = false;
}
