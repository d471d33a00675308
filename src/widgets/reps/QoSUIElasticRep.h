#pragma once

#include "core/Export.h"
#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "widgets/reps/QoRepColor.h"

/// A link between two points that cannot be picked: a cylinder with a sphere at each end.
class PELORN_EXPORT QoSUIElasticRep final : public Kry3DFinalBagRep {
    QO_DECLARE_CLASS(QoSUIElasticRep, Kry3DFinalBagRep)

public:
    QoSUIElasticRep(const KryMathPoint& iFirst, const KryMathPoint& iSecond);

    HRESULT SetFirstPoint(const KryMathPoint& iPoint, bool iRebuild);
    HRESULT SetSecondPoint(const KryMathPoint& iPoint, bool iRebuild);

    HRESULT SetFirstSphereColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild);
    HRESULT SetSecondSphereColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild);
    HRESULT SetCylinderColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild);

    /// @{
    /// A radius that is not above 0 is ignored.
    HRESULT SetFirstSphereRadius(float iRadius, bool iRebuild);
    HRESULT SetSecondSphereRadius(float iRadius, bool iRebuild);
    HRESULT SetCylinderRadius(float iRadius, bool iRebuild);
    /// @}

    /// Rebuilds only on a change.
    HRESULT SetCylinderVisible(bool iShown, bool iRebuild);

    /// Shows the settings that were stored without a rebuild.
    HRESULT Rebuild() { return Build(); }

private:
    static constexpr float kDefaultRadius = 5.0F;

    struct End {
        KryMathPoint point;
        QoRepColor color = kTranslucentWhite;
        float radius = kDefaultRadius;
    };

    ~QoSUIElasticRep() override = default;

    HRESULT Build();
    HRESULT BuildIf(bool iRebuild) { return iRebuild ? Build() : S_OK; }
    void BuildCylinder();
    void BuildSpheres();
    HRESULT SetRadius(float& oRadius, float iRadius, bool iRebuild);

    End m_first;
    End m_second;
    QoRepColor m_cylinderColor = kTranslucentWhite;
    float m_cylinderRadius = kDefaultRadius;
    bool m_cylinderShown = true;
    KryRepOwner<KrySurfacicRep> m_spheres;
    KryRepOwner<Kry3DCustomRep> m_cylinder;
};
