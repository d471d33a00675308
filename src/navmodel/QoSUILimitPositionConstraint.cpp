/*
 * Clamps one component of the room's translation and leaves its other two as they were.
 */
#include "navmodel/QoSUILimitPositionConstraint.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"

void QoSUILimitPositionConstraint::Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const int index = static_cast<int>(m_coordinate);
    if (!QO_CHECK(iIC.Get()) || !CheckIndex(index))
        return;

    KryMathTransformation sceneFromRoom = iIC->GetMatrix();
    KryMathVector position = sceneFromRoom.GetVector();
    // In a range from 0 to 10, a coordinate of 12 becomes 10, and 7 stays.
    position[index] = Clamp(position[index]);
    sceneFromRoom.SetVector(position);
    qoPlaceContext(*iIC, sceneFromRoom);
}
