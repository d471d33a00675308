/*
 * Turns a viewpoint rigidly about its target, by a given rotation or by one derived from a
 * measured gravity vector; both ways end in TurnAboutTarget.
 */
#include "platform/visbase/Kry3DViewpointEditor.h"

#include "platform/mathcore/KryMathQuaternion.h"
#include "platform/visbase/Kry3DViewpoint.h"

namespace {

void TurnAboutTarget(Kry3DViewpoint& ioViewpoint, const KryMath3x3Matrix& iTurn) {
    const KryMathVector sight = iTurn * ioViewpoint.GetSightDirection();
    // Backing off from the unmoved target by the focus distance, along the turned sight, keeps
    // both the target and the distance.
    ioViewpoint.Set(ioViewpoint.GetTargetPosition() - sight * ioViewpoint.GetFocusDistance(), sight,
                    iTurn * ioViewpoint.GetUpDirection());
}

} // namespace

void Kry3DViewpointEditor::RotateAroundRotationCenter(const KryMathQuaternion& iTurn) {
    TurnAboutTarget(m_viewpoint, iTurn.ToRotMatrix());
}

void Kry3DViewpointEditor::ApplyPhysicalGravity(const KryMathVector& iGravity, Kry3DViewpoint* ioTarget) {
    if (iGravity.SquareNorm() == 0.0)
        return;
    Kry3DViewpoint& viewpoint = ioTarget ? *ioTarget : m_viewpoint;
    const KryMathVector measuredDown = (viewpoint.GetPose() * iGravity).Normalized();
    const KryMathVector sceneDown = -viewpoint.GetGravityDirection();
    // Parallel directions have a zero cross product and hence no axis; any perpendicular serves
    // for a turn of 0 or 180 degrees.
    const KryMathVector axis =
        measuredDown.IsParallel(sceneDown) ? sceneDown.AnyPerpendicular() : measuredDown.Cross(sceneDown);
    TurnAboutTarget(viewpoint, KryMath3x3Matrix::Rotation(measuredDown.GetAngleTo(sceneDown), axis.Normalized()));
}
