#pragma once

#include "platform/mathcore/KryMathTransformation.h"

class Kry3DBagRep;
class KryPickPath;

/// What a laser or the mouse points at.
struct QoSelectExamineHit {
    enum class Kind { Nothing = 0, Model = 1, Turntable = 2 };

    explicit operator bool() const { return kind != Kind::Nothing; }

    Kind kind = Kind::Nothing;
    KryMathPoint point{}; ///< in the scene; the origin for nothing
};

/// How things stood when the user took hold of the turntable.
struct QoTurntableGrab {
    QoSelectExamineHit hit{}; ///< on the turntable's plane
    KryMathTransformation turntablePose{};
    KryMathTransformation modelPose{};
};

/// The model and the plate under it, as one step finds them. Either rep may be null, and is then left out.
struct QoTurntableStage {
    /// @{
    /// The path's point, when it leads through that rep.
    QoSelectExamineHit HitOnModel(const KryPickPath& iPath) const;
    QoSelectExamineHit HitOnTurntable(const KryPickPath& iPath) const;
    /// @}

    /// Where an endless line meets the turntable's plane, which passes through (0, 0, height) whatever the ground axis.
    QoSelectExamineHit PickTurntablePlane(const KryMathPoint& iOrigin, const KryMathVector& iDirection) const;

    QoTurntableGrab Grab(const QoSelectExamineHit& iPlaneHit) const;
    /// Turns both reps about the ground axis, so that the grabbed point heads for the hit. Nothing moves unless the
    /// plane was met both times.
    void Turn(const QoTurntableGrab& iGrab, const QoSelectExamineHit& iPlaneHit) const;

    /// Puts the model on the turntable, however that is turned now.
    void PutModelBack(const KryMathTransformation& iTurntableFromModel) const;

    Kry3DBagRep* turntable = nullptr;
    Kry3DBagRep* model = nullptr;
    KryMathVector groundAxis = kAxisZ;
    double height = 0.0;
};
