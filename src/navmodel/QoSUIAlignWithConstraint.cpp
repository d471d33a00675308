/*
 * Measures the angle between the two axes in the scene, turns the room by the excess or the
 * shortfall about their common perpendicular, and hands the result to qoPlaceContext.
 */
#include "navmodel/QoSUIAlignWithConstraint.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUIContextMotion.h"
#include "platform/mathcore/KryTolerance.h"

void QoSUIAlignWithConstraint::Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    if (!QO_CHECK(iIC.Get()))
        return;

    KryMathTransformation sceneFromRoom = iIC->GetMatrix();
    const KryMathVector axisInScene = sceneFromRoom * m_axis;
    const double angle = m_referenceAxis.AngleTo(axisInScene);
    const KryMathVector hinge = m_referenceAxis.Cross(axisInScene).Normalized();
    // Turning about the hinge by a positive amount opens the angle: at 0.5 with a maximum of 0.3,
    // the turn is -0.2 and closes it to 0.3.
    const auto turnTo = [&](double iBound) {
        // The hinge is a direction of the scene, so the turn goes on the left. Parallel axes have no hinge.
        if (hinge != KryMathVector())
            sceneFromRoom.SetMatrix(KryMath3x3Matrix::Rotation(iBound - angle, hinge) * sceneFromRoom.GetMatrix());
    };

    const double tolerance = KryGetDefaultTolerance().EpsilonForRelativeTest();
    if (angle < m_minAngle - tolerance)
        turnTo(m_minAngle);
    if (angle > m_maxAngle + tolerance)
        turnTo(m_maxAngle);
    qoPlaceContext(*iIC, sceneFromRoom);
}
