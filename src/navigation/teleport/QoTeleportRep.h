#pragma once

#include "core/QoPointerRay.h"
#include "platform/scenekit/Kry3DBagRep.h"

class QoPointerRep;

/// The preview of a teleport: a laser from the aiming controller, and a marker where the user would land. Both start
/// hidden. Picks pass through them, and they add nothing to the bounds of the scene.
class QoTeleportRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoTeleportRep, Kry3DFinalBagRep)

public:
    /// @param iAimAxis in the frame of the aiming controller
    static KryRepOwner<QoTeleportRep> Create(const KryMathVector& iAimAxis);

    void ShowLaser();
    void Hide();
    /// Also gives the laser its full length and its normal colour back.
    void HideTarget();

    /// Places the laser, and carries the marker to its end without turning it.
    void SetAimPose(const KryMathTransformation& iSceneFromAim);
    /// The marker's Y axis is the way the user will face, its Z axis the normal of the ground.
    void SetTargetPose(const KryMathTransformation& iSceneFromTarget);

    /// Makes the laser reach from one point of the scene to the other. A valid target highlights it and has the marker.
    /// @param iScale lengths in the aim's frame per length in the scene
    void Update(const KryMathPoint& iFrom, const KryMathPoint& iTo, bool iValid, double iScale);

    /// All zero while the laser is hidden.
    QoPointerRay GetPointerRecord() const;

    void SetInvalid() override;

private:
    explicit QoTeleportRep(const KryMathVector& iAimAxis);
    ~QoTeleportRep() override;

    /// Where the laser is, or would be if it were shown.
    QoPointerRay Beam() const;

    // Each bag is shown by being a child of this rep.
    KryRepOwner<Kry3DFinalBagRep> m_laserBag;
    KryRepOwner<QoPointerRep> m_pointer;
    KryRepOwner<Kry3DFinalBagRep> m_targetBag;
};
