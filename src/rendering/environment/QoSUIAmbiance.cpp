/*
 * Loads the meshes and background of the room chosen for a model size, and works out the pose that
 * stands the model in it. Load goes from definition to meshes to background and drops the object
 * if the meshes fail, so its caller gets either a room with a background or null. The definition
 * is held by reference, which works because it lives in a static table.
 */
#include "rendering/environment/QoSUIAmbiance.h"

#include "core/services/QoVisTools.h"
#include "platform/devcore/render/Qo3DRepHelpers.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/syskit/KryEnvironment.h"
#include "platform/syskit/KryPaths.h"

namespace {

constexpr const char* kNoNaturalAmbianceVariable = "QO_NO_NATURAL_AMBIANCE";
constexpr std::string_view kBareTurntableFile = "Showroom_Big_Turntable_For_Test.wvr";

Kry3DBagRep* LoadMesh(std::string_view iFileName) {
    return iFileName.empty() ? nullptr : Qo3DRepHelpers::qoCreate3DRepFromWVR(KryUnicodeString(iFileName));
}

KryUnicodeString FindImage(std::string_view iFileName) {
    if (iFileName.empty())
        return {};
    return KryFindInstalledFile("resources\\graphic\\ambiences\\" + KryUnicodeString(iFileName));
}

// Turns the Z axis onto the ground axis. For a ground axis along X this is a quarter turn about Z
// x X = Y. Parallel axes are handled first, because their cross product is zero and gives no axis
// to turn about.
KryMathTransformation TiltOnto(const KryMathVector& iGroundAxis) {
    if (iGroundAxis.IsParallel(kAxisZ))
        return {};
    return KryMathTransformation::Rotation(kAxisZ.GetAngleTo(iGroundAxis), kAxisZ.Cross(iGroundAxis));
}

} // namespace

QoSUIModelBounds QoSUIModelBounds::Of(Kry3DRep* iModel) {
    QoSUIModelBounds bounds;
    QoVisTools::GetModelBoundings(iModel, bounds.sphereCenter, 0.0F, bounds.boxCenter, bounds.size, bounds.lowestZ);
    return bounds;
}

std::unique_ptr<QoSUIAmbiance> QoSUIAmbiance::Load(double iModelSize) {
    const QoSUIAmbianceDefinition* const definition = QoSUIAmbianceDefinition::Find(iModelSize);
    if (!definition)
        return nullptr;

    std::unique_ptr<QoSUIAmbiance> ambiance(new QoSUIAmbiance(*definition));
    if (!ambiance->LoadMeshes())
        return nullptr;
    ambiance->CreateBackground();
    return ambiance;
}

void QoSUIAmbiance::AddTo(Kry3DBagRep& ioBag) const {
    ioBag.AddChild(m_room.Get());
    ioBag.AddChild(m_turntable.Get());
}

KryMathTransformation QoSUIAmbiance::ModelPose(const Kry3DViewpoint& iDesktopViewpoint,
                                               const KryMathVector& iGroundAxis, double iModelScale,
                                               const KryMathPoint& iFoot) const {
    KryMathTransformation sceneFromView = QoViewpointServices::GetVPPose(&iDesktopViewpoint);
    QoViewpointServices::PutVPUp(kAxisZ, sceneFromView);
    const KryMathVector sight = StartingDirection();
    // The viewer's axes in the room: right, up and back. A sight of (-1, 0, 0) gives right (0, 1,
    // 0), up (0, 0, 1) and back (1, 0, 0). The axes are perpendicular only if the starting
    // direction is horizontal.
    const KryMathTransformation roomFromView = KryMathTransformation::Frame({}, sight.Cross(kAxisZ), kAxisZ, -sight);

    // The foot alone decides the translation, so the centres of the tilt and of the scaling do not matter.
    KryMathTransformation roomFromModel =
        roomFromView * sceneFromView.Inverse() * TiltOnto(iGroundAxis) * KryMathTransformation::Scaling(iModelScale);
    // Cleared so that the next line sees the foot turned and scaled but not moved. If it then lies
    // at (10, 20, -50) and the turntable height is 710, the translation becomes (-10, -20, 760)
    // and the foot lands at (0, 0, 710).
    roomFromModel.SetVector({});
    roomFromModel.SetVector(KryMathPoint(0.0, 0.0, TurntableHeight()) - roomFromModel * iFoot);
    return roomFromModel;
}

bool QoSUIAmbiance::LoadMeshes() {
    // The variable's presence is what counts, not its value. It swaps the room for an empty bag
    // and the turntable for the test one, while height, starting point and background still come
    // from the definition.
    const bool bare = KryGetEnv(kNoNaturalAmbianceVariable) != nullptr;
    m_room.Reset(bare ? Kry3DBagRep::CreateRep() : LoadMesh(m_definition.ambianceFile));
    m_turntable.Reset(LoadMesh(bare ? kBareTurntableFile : m_definition.turntableFile));
    // A missing turntable is a failure only if the definition names one.
    return m_room && (m_turntable || m_definition.turntableFile.empty());
}

void QoSUIAmbiance::CreateBackground() {
    m_background = QoInfiniteEnvDomeBg::Create(
        m_definition.backgroundKind, FindImage(m_definition.diffuseMap), FindImage(m_definition.specularMap),
        FindImage(m_definition.backgroundImage), FindImage(m_definition.reflectionMap));
}
