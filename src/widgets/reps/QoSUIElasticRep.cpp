/*
 * Draws a link as a cylinder between two spheres, each with its own colour and radius. The setters
 * write to the stored settings and pass through BuildIf(), so a caller can change several with
 * iRebuild false and build once at the end. Build() makes the cylinder and then the spheres, and
 * takes the bag's bounds from the spheres.
 */
#include "widgets/reps/QoSUIElasticRep.h"

#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "widgets/reps/QoRepGeometry.h"

namespace {

constexpr int kSphereSubdivisions = 13;

constexpr KryGraphicAttributeSet Unpickable(const QoRepColor& iColor) {
    return {KryGraphicAttributeSet::kNoPick, iColor.Drawn()};
}

} // namespace

QoSUIElasticRep::QoSUIElasticRep(const KryMathPoint& iFirst, const KryMathPoint& iSecond)
    : m_first{iFirst}, m_second{iSecond} {
    Build();
}

HRESULT QoSUIElasticRep::SetFirstPoint(const KryMathPoint& iPoint, bool iRebuild) {
    m_first.point = iPoint;
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::SetSecondPoint(const KryMathPoint& iPoint, bool iRebuild) {
    m_second.point = iPoint;
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::SetFirstSphereColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild) {
    m_first.color = {iRed, iGreen, iBlue, iAlpha};
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::SetSecondSphereColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild) {
    m_second.color = {iRed, iGreen, iBlue, iAlpha};
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::SetCylinderColor(int iRed, int iGreen, int iBlue, int iAlpha, bool iRebuild) {
    m_cylinderColor = {iRed, iGreen, iBlue, iAlpha};
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::SetFirstSphereRadius(float iRadius, bool iRebuild) {
    return SetRadius(m_first.radius, iRadius, iRebuild);
}

HRESULT QoSUIElasticRep::SetSecondSphereRadius(float iRadius, bool iRebuild) {
    return SetRadius(m_second.radius, iRadius, iRebuild);
}

HRESULT QoSUIElasticRep::SetCylinderRadius(float iRadius, bool iRebuild) {
    return SetRadius(m_cylinderRadius, iRadius, iRebuild);
}

// The new value is stored even without a rebuild. Passing the same value again then counts as no
// change, so a stored switch is shown by Rebuild() or by another setter that builds.
HRESULT QoSUIElasticRep::SetCylinderVisible(bool iShown, bool iRebuild) {
    const bool hasChanged = std::exchange(m_cylinderShown, iShown) != iShown;
    return BuildIf(hasChanged && iRebuild);
}

HRESULT QoSUIElasticRep::SetRadius(float& oRadius, float iRadius, bool iRebuild) {
    // Written as a negated comparison so that NaN is turned away along with 0 and negative values.
    // The old radius stays, and no build runs even if iRebuild is true.
    if (!(iRadius > 0.0F))
        return S_OK;
    oRadius = iRadius;
    return BuildIf(iRebuild);
}

HRESULT QoSUIElasticRep::Build() {
    // Dropped before the test, so that a link whose cylinder was switched off does not keep the
    // one from the last build.
    m_cylinder.Reset();
    if (m_cylinderShown)
        BuildCylinder();
    BuildSpheres();
    // Must follow BuildSpheres(), which creates m_spheres and gives it the bounds read here.
    SetBoundingElement(m_spheres->GetBoundingElement().Transformed(GetPose()));
    return S_OK;
}

void QoSUIElasticRep::BuildCylinder() {
    const KryMathVector axis = m_second.point - m_first.point;
    m_cylinder = KryMakeRep<Kry3DCustomRep>();
    m_cylinder->AddGP(Kry3DCylinderGP::Create(m_first.point, axis, m_cylinderRadius), Unpickable(m_cylinderColor));
    // Centred halfway with half the length as radius: ends 300 apart give a sphere of radius 150.
    m_cylinder->SetBoundingElement({KryMidpoint(m_first.point, m_second.point), axis.Norm() / 2.0});
    AddChild(m_cylinder.Get());
}

void QoSUIElasticRep::BuildSpheres() {
    m_spheres = KryMakeRep<KrySurfacicRep>();
    Kry3DBoundingSphere bounds;
    for (const End& end : {m_first, m_second}) {
        m_spheres->AddGP(qoBuildSphereGeometry(end.point, end.radius, kSphereSubdivisions, QoSpherePart::Whole),
                         Unpickable(end.color));
        // Grows from an empty sphere to take in both ends with their radii.
        bounds += Kry3DBoundingSphere(end.point, end.radius);
    }
    m_spheres->SetBoundingElement(bounds);
    AddChild(m_spheres.Get());
}
