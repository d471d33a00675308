#pragma once

#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/objkit/QoOpt.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/visbase/Kry3DViewpointEditor.h"
#include "platform/visbase/KrySceneGraph.h"
#include "platform/visbase/KryViewpoint.h"
#include "platform/visbase/VisViewport.h"

/// Which of the near and far planes stay put; the others are fitted to the scene.
enum class KryClippingMode : unsigned { Automatic = 0, FixedNear = 1, FixedFar = 2, FixedNearAndFar = 3 };

/// Distances from the eye, along the sight.
struct KryNearFar {
    float nearDistance = 0.0F;
    float farDistance = 0.0F;

    constexpr bool operator==(const KryNearFar&) const = default;
};

/// A camera and the scene that it looks at. A new one stands 1000 before the origin and looks along +Y, Z up.
class Kry3DViewpoint final : public KryViewpoint {
    KRY_DECLARE_CLASS(Kry3DViewpoint, KryViewpoint)

public:
    /// The two ends of a pixel's ray.
    struct PixelRay {
        KryMathPoint origin;  ///< the eye; in parallel projection, the pixel's place in the eye's plane
        KryMathPoint through; ///< at the focus distance
    };

    struct StereoPair {
        Kry3DViewpoint* left = nullptr;
        Kry3DViewpoint* right = nullptr;
    };

    Kry3DViewpoint() = default;
    /// The same camera, clipping and viewer, without reps or stereo viewpoints.
    Kry3DViewpoint(const Kry3DViewpoint& iOther);

    /// Never null. The reps without an owner of their own die with the viewpoint.
    Kry3DBagRep* GetBag() const { return m_bag.Get(); }
    void AddRep(Kry3DRep* iRep) { m_bag->AddChild(iRep); }
    void RemoveRep(Kry3DRep* iRep) { m_bag->RemoveChild(iRep); }
    /// Never null.
    KrySceneGraph* GetSceneGraph() { return &m_sceneGraph; }
    /// Never null.
    Kry3DViewpointEditor* GetEditor() { return &m_editor; }

    /// The directions need be neither of unit length nor square: the sight holds. A zero sight keeps the old one.
    void Set(const KryMathPoint& iEye, const KryMathVector& iSight, const KryMathVector& iUp);
    void SetEyePosition(const KryMathPoint& iEye) { Set(iEye, m_camera.sight, m_camera.up); }
    void SetSightDirection(const KryMathVector& iSight) { Set(m_camera.eye, iSight, m_camera.up); }
    /// Rolls the camera about its sight until this direction points up.
    void SetVertical(const KryMathVector& iUp) { Set(m_camera.eye, m_camera.sight, iUp); }

    const KryMathPoint& GetEyePosition() const { return m_camera.eye; }
    const KryMathVector& GetSightDirection() const { return m_camera.sight; }
    const KryMathVector& GetUpDirection() const { return m_camera.up; }
    KryMathVector GetRightDirection() const { return m_camera.sight.Cross(m_camera.up); }
    KryMathPoint GetTargetPosition() const { return m_camera.eye + m_camera.sight * m_camera.focus; }
    /// From the eye to the scene: the columns are right, up and -sight.
    KryMathTransformation GetPose() const;

    /// Half the vertical angle, in degrees.
    float GetAngle() const { return m_camera.angle; }
    void SetAngle(float iAngle);
    /// From the eye to the target.
    float GetFocusDistance() const { return m_camera.focus; }
    void SetFocus(float iDistance);
    KryProjectionType GetProjectionType() const { return m_camera.projectionType; }
    void SetProjectionType(KryProjectionType iType);

    /// From the eye to the centre of the picture, of unit length. It follows the sight until it is set.
    KryMathVector GetProjectionDirection() const { return m_camera.projectionDirection.value_or(m_camera.sight); }
    void SetProjectionDirectionAs(const KryMathVector& iDirection);
    void ResetProjectionDirection();

    /// Takes over the other's place, directions, angle, focus and projection.
    void CopyCamera(const Kry3DViewpoint& iOther);
    /// Backs away, or comes closer, until the whole scene is in the picture. An empty scene changes nothing.
    void Reframe(const VisViewport& iViewport);

    KryClippingMode GetClippingMode() const { return m_clipping.mode; }
    void SetClippingMode(KryClippingMode iMode) { m_clipping.mode = iMode; }
    /// The distances of the planes that the mode fixes.
    const KryNearFar& GetClippingValue() const { return m_clipping.fixed; }
    void SetClippingValue(float iNear, float iFar) { m_clipping.fixed = {iNear, iFar}; }
    /// The near plane never comes closer than this.
    void SetMinimumNear(float iDistance) { m_clipping.minimumNear = iDistance; }
    /// Distances that always lie between the two planes, if any.
    void SetClippingRange(const QoOpt<KryNearFar>& iRange) { m_clipping.range = iRange; }

    /// While they are on, the explicit distances overrule all of the clipping settings above.
    bool UsesExplicitNearFar() const { return m_clipping.isExplicit; }
    void UseExplicitNearFar(bool iOn) { m_clipping.isExplicit = iOn; }
    void SetExplicitNearFar(float iNear, float iFar) { m_clipping.explicitDistances = {iNear, iFar}; }
    /// Makes the explicit distances those that fit the scene now.
    void SetNearFar();

    /// The planes between which the viewpoint's scene is drawn. The far one lies beyond the near one, and that beyond
    /// the eye: where the clipping or the scene would leave no depth, the far plane lies at twice the near distance.
    KryNearFar GetNearFar() const { return ComputeNearFar(m_bag->GetBoundingElement()); }
    /// @param iScene the bounds of what is drawn, which for a stereo viewpoint are its master's
    VisFrustum ComputeFrustum(const VisViewport& iViewport, const Kry3DBoundingSphere& iScene) const;
    PixelRay ComputeModelFromPixel(const KryMathPoint2D& iPixel, const VisViewport& iViewport) const;

    /// The surface for which the camera was set up, where that is not simply its window. Empty at first.
    const QoOpt<VisViewport>& GetViewport() const { return m_viewport; }
    void CreateViewportFrom(const VisViewport& iViewport) { m_viewport = iViewport; }

    /// The cameras of the two eyes. They show this viewpoint's reps.
    StereoPair GetStereoViewpoint() const { return {m_left.Get(), m_right.Get()}; }
    void SetStereoViewpoint(QoUnknownPtr<Kry3DViewpoint> iLeft, QoUnknownPtr<Kry3DViewpoint> iRight);
    /// Starts an eye's camera off with its master's camera and clipping.
    void InitializeSlaveStereoViewpoint(const Kry3DViewpoint& iMaster);

    /// Tells the host's navigation tools to keep the gravity direction upright, unless it is 0.
    unsigned GetGravityMode() const { return m_gravityMode; }
    void SetGravityMode(unsigned iMode) { m_gravityMode = iMode; }
    /// The scene's vertical, pointing up.
    KryMathVector GetGravityDirection() const { return kAxisZ; }

    /// How faces and edges are drawn, in the host's numbering.
    int GetRenderingStyle() const { return m_renderingStyle; }
    void SetRenderingStyle(int iStyle) { m_renderingStyle = iStyle; }

    /// Whether the picture drawn last is still good. Drawing sets it.
    bool IsSpriteUpToDate() const { return m_spriteIsUpToDate; }
    void SetSpriteUpToDateFlag(bool iUpToDate) { m_spriteIsUpToDate = iUpToDate; }

private:
    struct Camera {
        KryMathPoint eye{0.0, -1000.0, 0.0};
        KryMathVector sight = kAxisY;
        KryMathVector up = kAxisZ;
        QoOpt<KryMathVector> projectionDirection;
        float angle = 15.0F;
        float focus = 1000.0F;
        KryProjectionType projectionType = KryProjectionType::Perspective;
    };

    struct Clipping {
        KryClippingMode mode = KryClippingMode::Automatic;
        KryNearFar fixed{1.0F, 1000.0F};
        float minimumNear = 0.0F;
        QoOpt<KryNearFar> range;
        bool isExplicit = false;
        KryNearFar explicitDistances{1.0F, 1000.0F};
    };

    KryNearFar FitToScene(const Kry3DBoundingSphere& iScene) const;
    /// The far plane lies beyond the near one, and that beyond the eye, whatever the scene and the clipping.
    KryNearFar ComputeNearFar(const Kry3DBoundingSphere& iScene) const;
    /// As the clipping settings put them, which may leave no depth between them.
    KryNearFar ClippedNearFar(const Kry3DBoundingSphere& iScene) const;
    /// The sides of the picture at a distance from the eye, which becomes the result's near distance.
    VisFrustum WindowAt(double iDistance, const VisViewport& iViewport) const;

    KryRepOwner<Kry3DBagRep> m_bag{Kry3DBagRep::CreateRep()};
    KrySceneGraph m_sceneGraph{*m_bag};
    Kry3DViewpointEditor m_editor{*this};
    Camera m_camera;
    Clipping m_clipping;
    QoOpt<VisViewport> m_viewport;
    QoUnknownPtr<Kry3DViewpoint> m_left;
    QoUnknownPtr<Kry3DViewpoint> m_right;
    unsigned m_gravityMode = 0;
    int m_renderingStyle = 0;
    bool m_spriteIsUpToDate = false;
};
