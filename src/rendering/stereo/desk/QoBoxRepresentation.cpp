/*
 * Builds a textured box without a front from up to five parallelograms, hangs them under a bag
 * that carries the pose, and adds the bag to a viewer's scene. Later changes of pose, visibility
 * and pickability go to the bag alone, so the faces keep the coordinates they were made with. The
 * pose is also kept in a member, from which the distance to the open face is measured, while the
 * depth is scaled by the bag's own matrix. The bag can vanish with its scene and the viewer is
 * held weakly, so both are tested before use.
 */
#include "rendering/stereo/desk/QoBoxRepresentation.h"

#include "platform/objkit/Check.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "platform/syskit/KryPaths.h"
#include "platform/visbase/KryVuzViewer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTextureFile = R"(resources\graphic\textures\BoxTexture.png)";
constexpr KryGraphicMaterial::Rgb kGrey{0.3F, 0.3F, 0.3F};
constexpr double kShortestEdge = 1e-14;
/// Puts the back before the front, which no real box does.
constexpr double kUnknownDepth = -1.0;

/// The face looks along first x second.
void AddFace(KrySurfacicRep& ioRep, const KryMathPoint& iCorner, const KryMathVector& iFirstEdge,
             const KryMathVector& iSecondEdge) {
    // A parallelogram with a vanished edge has no plane, so it is left out. With a depth of 0 the
    // four walls go and only the back remains.
    if (iFirstEdge.Norm() > kShortestEdge && iSecondEdge.Norm() > kShortestEdge)
        ioRep.AddGP(Kry3DPlanarFaceGP::CreateParallelogram(iCorner, iFirstEdge, iSecondEdge));
}

KrySurfacicRep* CreateFaces(double iWidth, double iHeight, double iDepth) {
    const KryMathVector across = kAxisX * iWidth;
    const KryMathVector up = kAxisY * iHeight;
    const KryMathVector forward = kAxisZ * iDepth;
    const KryMathPoint backBottomLeft(-iWidth / 2.0, -iHeight / 2.0, -iDepth);
    const KryMathPoint frontTopRight(iWidth / 2.0, iHeight / 2.0, 0.0);

    KrySurfacicRep* const faces = KrySurfacicRep::CreateRep();
    // Three faces start from the first corner and two from the opposite one. The order of the
    // edges turns each face outwards: for the left wall, forward x up is Z x Y, which is -X.
    AddFace(*faces, backBottomLeft, forward, up);
    AddFace(*faces, backBottomLeft, across, forward);
    AddFace(*faces, backBottomLeft, up, across);
    AddFace(*faces, frontTopRight, -up, -forward);
    AddFace(*faces, frontTopRight, -forward, -across);
    faces->SetBoundingElement({KryMathPoint(), std::max({iWidth, iHeight, iDepth})});
    return faces;
}

/// Null when the texture cannot be read.
QoUnknownPtr<KryGraphicMaterial> CreateMaterial() {
    QoUnknownPtr<KryPixelImage> texture = KryTexturePixelImage::GetImage(KryFindInstalledFile(kTextureFile));
    if (!texture)
        return {};
    QoUnknownPtr<KryGraphicMaterial> material = KryGraphicMaterial::Create();
    material->SetTextureImage(std::move(texture));
    material->SetMaterialPropertiesActivation(true);
    material->SetColor(KryGraphicMaterial::ColorType::Ambient, kGrey);
    material->SetColor(KryGraphicMaterial::ColorType::Diffuse, kGrey);
    material->SetCoefficient(KryGraphicMaterial::Coefficient::Transparency, 0.0F);
    return material;
}

} // namespace

double qoDistanceToFramePlane(const KryMathPoint& iPoint, const KryMathTransformation& iFrame) {
    // The normal comes from the X and Y columns, not from Z, so a stretched or slanted Z axis does
    // not change the distance.
    const KryMathVector normal = iFrame.GetColumn(0).Cross(iFrame.GetColumn(1)).Normalized();
    return std::abs((iPoint - iFrame.GetOrigin()).Dot(normal));
}

std::unique_ptr<QoBoxRepresentation> QoBoxRepresentation::Create(KryVuzViewer* iVuzViewer,
                                                                 const KryMathTransformation& iSceneFromBox,
                                                                 float iSizeU, float iSizeV, float iSizeW) {
    if (!QO_CHECK(iVuzViewer))
        return {};

    // May be null: the box is then built all the same, and the check in the constructor does not
    // stop it.
    QoUnknownPtr<KryGraphicMaterial> material = CreateMaterial();
    KrySurfacicRep* const faces = CreateFaces(iSizeU, iSizeV, iSizeW);
    faces->SetGraphicMaterial(material.Get());
    faces->SetMaterialInheritance(Kry3DRep::kMaterialOnSubtree);

    auto bag = KryMakeRep<Kry3DBagRep>();
    bag->SetMatrix(iSceneFromBox);
    bag->AddChild(faces);
    iVuzViewer->AddRep(bag.Get());
    return std::unique_ptr<QoBoxRepresentation>(
        new QoBoxRepresentation(std::move(bag), std::move(material), iVuzViewer, iSizeW, iSceneFromBox));
}

QoBoxRepresentation::QoBoxRepresentation(KryRepOwner<Kry3DBagRep> iBagRep, QoUnknownPtr<KryGraphicMaterial> iMaterial,
                                         KryVuzViewer* iVuzViewer, double iSizeW,
                                         const KryMathTransformation& iSceneFromBox)
    : m_BagRep(std::move(iBagRep)), m_Material(std::move(iMaterial)), m_viewer(iVuzViewer), m_SizeW(iSizeW),
      m_sceneFromBox(iSceneFromBox) {
    QO_CHECK(m_SizeW>0.);
    QO_CHECK(m_Material);
}

QoBoxRepresentation::~QoBoxRepresentation() {
    QO_CHECK(m_Material);
    QO_CHECK(m_BagRep);
}

HRESULT QoBoxRepresentation::UpdateBoxTransfo(const KryMathTransformation& iSceneFromBox) {
    // Stored before the check, so that GetMinMaxDistancesFromRef measures from the new pose even
    // when the bag is gone and this returns E_FAIL.
    m_sceneFromBox = iSceneFromBox;
    if (!QO_CHECK_AS(m_BagRep, "iBagRep")) {
        QO_REPORT("Unable to update the box representation");
        return E_FAIL;
    }
    m_BagRep->SetMatrix(iSceneFromBox);
    if (KryVuzViewer* const viewer = m_viewer.Get())
        viewer->Redraw();
    return S_OK;
}

HRESULT QoBoxRepresentation::ToggleBoxActivation(Activation iState) {
    if (!QO_CHECK(m_BagRep) || !QO_CHECK_AS(m_viewer, "pVuzViewer"))
        return E_FAIL;
    // The show mode is set only on a change, which relies on m_activation starting as BOX_ENABLED,
    // like the new box itself.
    if (std::exchange(m_activation, iState) != iState)
        m_BagRep->SetShowMode(iState == BOX_ENABLED ? KryRep::kShown : KryRep::kHidden);
    return S_OK;
}

void QoBoxRepresentation::MakeUnpickable() {
    if (QO_CHECK(m_BagRep))
        m_BagRep->SetPickMode(KryRep::kUnpickable);
}

HRESULT QoBoxRepresentation::GetMinMaxDistancesFromRef(const KryMathTransformation& iVirtualEyeTransfo,
                                                       double& oNearMax, double& oFarMin) const {
    oNearMax = qoDistanceToFramePlane(iVirtualEyeTransfo.GetOrigin(), m_sceneFromBox);
    const bool isPosed = QO_CHECK(m_BagRep) && QO_CHECK_AS(m_BagRep->GetMatrix(), "pTransfo");
    // The Z column's length converts the depth to scene units. An eye 600 in front of a box 200
    // deep whose Z axis is scaled by 2 gets 600 and 1000. The sum holds only for an eye in front
    // of the open face.
    oFarMin = oNearMax + (isPosed ? m_SizeW * m_BagRep->GetPose().GetColumn(2).Norm() : kUnknownDepth);
    return S_OK;
}
