/*
 * Builds the environment for one of three settings and hangs it on a viewer's window. Create makes
 * the environment, then passes it to one of two builders, which give it sky lighting, a shader
 * background and a ground plane. The two showrooms share a builder and differ only in their light.
 * Nothing reaches a window until Apply, and Remove clears the window only if this environment is
 * still the one in place.
 */
#include "rendering/environment/QoInfiniteEnvDomeBg.h"

#include "platform/scenekit/environment/KryVisInfiniteEnvironment.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"

namespace {

constexpr KryColor kGroundShadow{0, 0, 0, 128};

// Holds the colour and shadow colour that both showrooms share; being constexpr, it lets the two
// constants below be built at compile time.
constexpr KryVisLightEnvExtendedData ShowroomLight(const KryMathVector& iDirection, float iIntensity) {
    return {.direction = iDirection, .color = {254, 226, 193}, .intensity = iIntensity, .shadowColor = {0, 0, 0, 230}};
}

// Both directions have a negative z, against a ground normal along kAxisZ, and a length of 1: here
// 0.6905 + 0.0112 + 0.2983 = 1.0. Keep to that length when changing an angle, as nothing here
// normalises them.
constexpr KryVisLightEnvExtendedData kSmallShowroomLight = ShowroomLight({0.830947, -0.105858, -0.546188}, 0.31F);
constexpr KryVisLightEnvExtendedData kBigShowroomLight = ShowroomLight({0.182353, -0.741268, -0.645963}, 6.0F);

// The shader comes by value and is moved on, which spares a copy of its parameters. Its direction
// is the same axis as in Ground; changing one alone would set sky and ground apart.
KryVisShaderBackgroundEnvData Sky(KryVisShader iShader) {
    return {.shader = std::move(iShader), .direction = kAxisX, .color = kOpaqueBlack};
}

KryVisPlaneEnvData Ground(const KryColor& iColor, const KryColor& iHorizonColor) {
    return {.shown = true,
            .normal = kAxisZ,
            .direction = kAxisX,
            .color = iColor,
            .horizonColor = iHorizonColor,
            .gridColor = kOpaqueBlack,
            .shadowColor = kGroundShadow};
}

KryVisPlaneShader ShowroomGroundShader() {
    KryVisShader shader{"Ambiance_Ground_NoisyPhysical_Tessellation",
                        {
                            {"u_CurveClippingIDs", 0},
                            {"u_IBLCorrectionIndex", -1},
                            {"u_IBLLocalIndex", -1},
                            {"u_DisplacementStrength", 0.032F},
                            {"u_DisplacementDelta", -0.012F},
                            {"u_BumpScale", -1.0F},
                            {"u_FresnelCoef", KryVisShader::Rgb{0.0F, 0.0F, 0.0F}},
                            {"u_MainMatrix_UVTransfo", KryVisUVTransform{{10.0F, 10.0F}, {0.0F, 0.0F}, 0.0F}},
                            {"u_Matrix1_UVTransfo", KryVisUVTransform{{1.4F, 1.4F}, {0.0F, 0.0F}, 44.2F}},
                            {"u_Matrix2_UVTransfo", KryVisUVTransform{{1.7F, 1.6F}, {0.01F, 0.78F}, 0.0F}},
                        }};
    for (const char* unusedTexture :
         {"DecalUVMap", "s_MaterialMap", "s_DisplacementMap", "s_NormalMap", "s_RoughnessMap", "s_BaseColorMap"})
        shader.parameters[unusedTexture] = KryUnicodeString();
    return {.shader = std::move(shader), .subdivisions = 100};
}

// The light comes from the two maps and iLight, while the background image goes only to the
// background shader. A new image therefore needs maps made to match, or the models will reflect
// another place.
void BuildShowroom(KryVisInfiniteEnvironment& oEnvironment, const KryVisLightEnvExtendedData& iLight,
                   const KryUnicodeString& iDiffuseMap, const KryUnicodeString& iSpecularMap,
                   const KryUnicodeString& iBackgroundImage) {
    oEnvironment.SetGlobalIllumination({.color = kOpaqueBlack});
    oEnvironment.SetAmbOcclusion({.color = kOpaqueBlack});
    oEnvironment.SetSkyLighting(KryVisMappedSkyLighting{
        .specularMap = iSpecularMap, .diffuseMap = iDiffuseMap, .specularIntensity = 1.0F, .diffuseIntensity = 1.5F});
    oEnvironment.AddLight(iLight);
    oEnvironment.AddShaderBackground(Sky({"Ambiance_Background_LatLong",
                                          {
                                              {"u_Intensity", 2.1F},
                                              {"u_Offset", 0.006003F},
                                              {"s_SkyMap", iBackgroundImage},
                                              {"Color", KryVisShader::Rgba{0.0F, 0.0F, 0.0F, 1.0F}},
                                          }}));
    oEnvironment.SetPlane(Ground({237, 221, 212}, {218, 187, 167}));
    oEnvironment.SetPlaneShader(ShowroomGroundShader());
}

// Adds no light and sets no plane shader, unlike the showrooms: the sky lighting is worked out
// from the one reflection map with the sampling below, instead of being read from two ready maps.
void BuildHangar(KryVisInfiniteEnvironment& oEnvironment, const KryUnicodeString& iBackgroundImage,
                 const KryUnicodeString& iReflectionMap) {
    // Diffuse light gathers from a whole half of the sky and needs far more samples than specular:
    // 16384 against 32, or 512 times as many.
    constexpr KryVisProceduralSkyLighting::Sampling kSampling{
        .width = 512,
        .height = 512,
        .specularSamples = 32,
        .diffuseSamples = 16384,
        .passes = 1,
        .brightestValue = 100.0F,
    };
    // Built by default, so the ground is white only as long as that is the default of KryColor.
    constexpr KryColor kWhite;

    oEnvironment.SetSkyLighting(KryVisProceduralSkyLighting{
        .reflectionMap = iReflectionMap, .sampling = kSampling, .specularIntensity = 0.09F, .diffuseIntensity = 1.0F});
    oEnvironment.AddShaderBackground(Sky({"Ambiance_Background_Dome_LatLong",
                                          {
                                              {"u_Intensity", 1.0F},
                                              {"u_GroundScale", 1.0F},
                                              {"u_ShootHeight", 0.2F},
                                              {"u_SceneHeight", 0.2F},
                                              {"s_SkyMap", iBackgroundImage},
                                          }}));
    oEnvironment.SetPlane(Ground(kWhite, kWhite));
}

} // namespace

// The environment exists before the kind is known, which is why Create can fill it through a
// reference.
QoInfiniteEnvDomeBg::QoInfiniteEnvDomeBg() : m_pInfiniteEnv(KryVisInfiniteEnvironment::Create()) {}

std::unique_ptr<QoInfiniteEnvDomeBg> QoInfiniteEnvDomeBg::Create(Kind iKind, const KryUnicodeString& iDiffuseMap,
                                                                 const KryUnicodeString& iSpecularMap,
                                                                 const KryUnicodeString& iBackgroundImage,
                                                                 const KryUnicodeString& iReflectionMap) {
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<QoInfiniteEnvDomeBg> dome(new QoInfiniteEnvDomeBg);
    KryVisInfiniteEnvironment& environment = *dome->m_pInfiniteEnv;
    // A showroom ignores iReflectionMap, and the hangar ignores iDiffuseMap and iSpecularMap; a
    // caller may pass anything for those.
    switch (iKind) {
    case Kind::SmallShowroom:
        BuildShowroom(environment, kSmallShowroomLight, iDiffuseMap, iSpecularMap, iBackgroundImage);
        break;
    case Kind::BigShowroom:
        BuildShowroom(environment, kBigShowroomLight, iDiffuseMap, iSpecularMap, iBackgroundImage);
        break;
    case Kind::Hangar:
        BuildHangar(environment, iBackgroundImage, iReflectionMap);
        break;
    }
    return dome;
}

// A null viewer is a failed check, but a viewer without a window is passed over silently, here and
// in Remove.
void QoInfiniteEnvDomeBg::Apply(KryVuzViewer* ipVuzViewer) const {
    if (!QO_CHECK(ipVuzViewer))
        return;
    if (KryGraphicWindow* const support = ipVuzViewer->GetSupport())
        support->SetInfiniteEnvironment(m_pInfiniteEnv.Get());
}

// The comparison protects a successor: if dome A is applied, then dome B, a late Remove on A finds
// B's environment in the window and leaves it there.
void QoInfiniteEnvDomeBg::Remove(KryVuzViewer* ipVuzViewer) const {
    if (!QO_CHECK(ipVuzViewer))
        return;
    KryGraphicWindow* const support = ipVuzViewer->GetSupport();
    if (support && support->GetInfiniteEnvironment() == m_pInfiniteEnv.Get())
        support->SetInfiniteEnvironment(nullptr);
}
