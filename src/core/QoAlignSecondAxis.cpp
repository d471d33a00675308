/*
 * Chooses among three cases by how the pose's second axis lies to iUp: the same way, opposite, or
 * at an angle.
 */
#include "core/QoAlignSecondAxis.h"

#include "platform/mathcore/KryMathConstants.h"

KryMathTransformation qoAlignSecondAxis(const KryMathTransformation& iPose, const KryMathVector& iUp) {
    const KryMathVector secondAxis = iPose.GetColumn(1);
    const KryMath3x3Matrix rotation = iPose.GetMatrix();
    // Parallel axes have a zero cross product and so no turn axis, which is why they are settled
    // first.
    if (secondAxis.IsParallel(iUp)) {
        if (secondAxis.Dot(iUp) > 0.0)
            return iPose;
        return KryMathTransformation(KryMath3x3Matrix::Rotation(KryPI, iPose.GetColumn(0)) * rotation,
                                     iPose.GetVector());
    }
    // A second axis of (0,1,0) and an iUp of (0,0,1) give (1,0,0), and a quarter turn.
    const KryMathVector turnAxis = secondAxis.Cross(iUp);
    const double turn = secondAxis.GetAngleTo(iUp, turnAxis);
    return KryMathTransformation(KryMath3x3Matrix::Rotation(turn, turnAxis) * rotation, iPose.GetVector());
}
