/*
 * Splits the room's rotation into three Euler angles, clamps the chosen one and rebuilds the
 * rotation from all three.
 */
#include "navmodel/QoSUILimitOrientationConstraint.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

void QoSUILimitOrientationConstraint::Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const int index = static_cast<int>(m_eulerAngle);
    if (!QO_CHECK(iIC.Get()) || !CheckIndex(index))
        return;

    KryMathTransformation sceneFromRoom = iIC->GetMatrix();
    double angles[3];
    sceneFromRoom.GetEulerAngles(angles);
    // In a range from -0.5 to 0.5, an angle of 0.8 becomes 0.5.
    angles[index] = Clamp(angles[index]);
    sceneFromRoom.ComputeMatrixFromEulerAngles(angles);
    qoPlaceContext(*iIC, sceneFromRoom);
}
