/*
 * Holds the geometry shared by the headset and mouse behaviours: whether a picked path touches the
 * model or the turntable, where a ray meets the turntable's plane, and how a turn moves both. A
 * turn needs a Grab first, whose record Turn then reads on each frame.
 */
#include "selection/examine/QoTurntableStage.h"

#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/mathcore/KryMathPlane.h"
#include "platform/scenekit/KryPickPath.h"

using Qo3DRepHelpers::qoPose;

namespace {

QoSelectExamineHit HitOn(const KryRep* iRep, QoSelectExamineHit::Kind iKind, const KryPickPath& iPath) {
    return iPath.Contains(iRep) ? QoSelectExamineHit{iKind, iPath.GetGlobalIntersection()} : QoSelectExamineHit();
}

} // namespace

QoSelectExamineHit QoTurntableStage::HitOnModel(const KryPickPath& iPath) const {
    return HitOn(model, QoSelectExamineHit::Kind::Model, iPath);
}

QoSelectExamineHit QoTurntableStage::HitOnTurntable(const KryPickPath& iPath) const {
    return HitOn(turntable, QoSelectExamineHit::Kind::Turntable, iPath);
}

QoSelectExamineHit QoTurntableStage::PickTurntablePlane(const KryMathPoint& iOrigin,
                                                        const KryMathVector& iDirection) const {
    // Written as a negation so that a norm that is not a number also ends in an empty hit.
    if (!(iDirection.SquareNorm() > 0.0 && groundAxis.SquareNorm() > 0.0))
        return {};
    const KryMathLine line(iOrigin, iDirection);
    double distance = 0.0;
    if (KryMathPlane({0.0, 0.0, height}, groundAxis).Intersect(line, distance) != KryMathPlane::OnePoint)
        return {};
    return {QoSelectExamineHit::Kind::Turntable, line.EvalPoint(distance)};
}

QoTurntableGrab QoTurntableStage::Grab(const QoSelectExamineHit& iPlaneHit) const {
    return {.hit = iPlaneHit, .turntablePose = qoPose(turntable), .modelPose = qoPose(model)};
}

void QoTurntableStage::Turn(const QoTurntableGrab& iGrab, const QoSelectExamineHit& iPlaneHit) const {
    // A ray that misses the plane leaves both poses as they were, and the turn resumes with the
    // next hit.
    if (!iGrab.hit || !iPlaneHit)
        return;
    const KryMathPoint center(0.0, 0.0, height);
    // The angle runs from the grabbed point and is applied to the grabbed poses. Holding the ray
    // at 30 degrees therefore keeps a turn of 30 degrees, without adding 30 on each frame.
    const double angle = (iGrab.hit.point - center).GetAngleTo(iPlaneHit.point - center, groundAxis);
    const KryMathTransformation turn = KryMathTransformation::Rotation(angle, groundAxis);
    qoPose(model, turn * iGrab.modelPose);
    qoPose(turntable, turn * iGrab.turntablePose);
}

void QoTurntableStage::PutModelBack(const KryMathTransformation& iTurntableFromModel) const {
    qoPose(model, qoPose(turntable) * iTurntableFromModel);
}
