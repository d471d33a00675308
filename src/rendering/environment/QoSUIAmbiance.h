#pragma once

#include "platform/scenekit/Kry3DBagRep.h"
#include "rendering/environment/QoSUIAmbianceDefinition.h"

class Kry3DViewpoint;

/// The measures by which a model is given a room and stood in it, in the frame of the model's parents.
struct QoSUIModelBounds {
    /// A null model is a failed check, and has no size.
    static QoSUIModelBounds Of(Kry3DRep* iModel);

    KryMathPoint sphereCenter;
    KryMathPoint boxCenter;
    double size = 0.0; ///< the larger of the X and Y extents
    double lowestZ = 0.0;
};

/// A room loaded for one model, with its turntable and its background. It owns them all.
class QoSUIAmbiance {
public:
    /// Null when no room suits the size, or a mesh that it needs cannot be read.
    static std::unique_ptr<QoSUIAmbiance> Load(double iModelSize);

    /// Adds the room, then the turntable if there is one.
    void AddTo(Kry3DBagRep& ioBag) const;
    Kry3DBagRep* Turntable() const { return m_turntable.Get(); }
    const QoInfiniteEnvDomeBg& Background() const { return *m_background; }

    double TurntableHeight() const { return m_definition.turntableHeight; }
    const KryMathPoint& StartingPoint() const { return m_definition.startingPoint; }
    /// Of unit length.
    KryMathVector StartingDirection() const { return m_definition.startingDirection.Normalized(); }

    /// The pose, from the model to the room, that shows the model from the starting point as the desktop shows it.
    /// @param iFoot the point of the model that is to lie in the middle of the turntable's top
    KryMathTransformation ModelPose(const Kry3DViewpoint& iDesktopViewpoint, const KryMathVector& iGroundAxis,
                                    double iModelScale, const KryMathPoint& iFoot) const;

private:
    explicit QoSUIAmbiance(const QoSUIAmbianceDefinition& iDefinition) : m_definition(iDefinition) {}

    bool LoadMeshes();
    void CreateBackground();

    const QoSUIAmbianceDefinition& m_definition;
    KryRepOwner<Kry3DBagRep> m_room;
    KryRepOwner<Kry3DBagRep> m_turntable;
    std::unique_ptr<QoInfiniteEnvDomeBg> m_background;
};
