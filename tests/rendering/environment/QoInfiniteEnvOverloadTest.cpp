/*
 * Runs three overloads over the same made-up surroundings and checks what each leaves of them. One
 * strips ground and effects and adds black, one turns headlights into fixed lights, and one puts a
 * camera image in place of the sky. The first two do their full work only after Enable, the third
 * from its creation. Its image is kept in the global image manager under a fixed name, so it is
 * looked up there and must be gone when its overload is.
 */
#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"
#include "rendering/environment/QoInfiniteEnvBackgroundOverload.h"
#include "rendering/environment/QoInfiniteEnvLightOverload.h"
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"
#include "support/Checks.h"

#include <gtest/gtest.h>

namespace {

using Data = KryVisInfiniteEnvironmentExtendedData;
using LightType = KryVisLightEnvExtendedData::Type;
using Pair = KryVisShader::Pair;

/// Surroundings with one of everything, as the overload leaves them. The lights are told apart by their intensity.
Data OverloadedBy(KryVisInfiniteEnvironmentOverload& ioOverload) {
    // Fresh data for each call, so an overload does not meet the results of its own earlier run.
    Data data;
    data.AddBackground(KryColor{0, 0, 255});
    data.lights = {{.type = LightType::Headlight, .intensity = 1},
                   {.type = LightType::Sun, .intensity = 2},
                   {.type = LightType::Headlight, .intensity = 3},
                   {.type = LightType::Directional, .intensity = 4}};
    data.plane.shown = true;
    data.effects = {true, true, true, {KryVisShader()}};
    ioOverload.Overload(data);
    return data;
}

QoUnknownPtr<KryPixelImage> CameraImage(int iWidth, int iHeight, std::uint8_t iShade = 0) {
    auto image = KryPixelImage::Create(iWidth, iHeight, KryPixelFormat::Rgb);
    image->SetPixels(std::vector(image->GetPixels().size(), iShade));
    return image;
}

QoUnknownPtr<KryPixelImage> BackgroundImage() {
    return KryPixelImageManager::GetInstance().Find("QoARBackground.procedural");
}

Pair ShaderPair(QoInfiniteEnvShaderBgOverload& ioOverload, const char* iName) {
    const Data data = OverloadedBy(ioOverload);
    // Throws, and so fails the test, if the first background is not the shader or lacks the
    // parameter.
    return std::get<Pair>(std::get<KryVisShaderBackgroundEnvData>(data.backgrounds.at(0)).shader.parameters.at(iName));
}

TEST(BackgroundOverload, AlwaysStripsGroundAndEffectsAndAddsBlackOnceEnabled) {
    const auto overload = QoInfiniteEnvBackgroundOverload::Create();
    // Not enabled yet: the blue background stays the only one, but ground and effects go all the
    // same.
    const Data idle = OverloadedBy(*overload);
    EXPECT_EQ(idle.backgrounds.size(), 1U);
    EXPECT_FALSE(idle.plane.shown || idle.effects.bloom || idle.effects.depthOfField || idle.effects.vignetting);
    EXPECT_TRUE(idle.effects.customEffects.empty());

    overload->Enable();
    EXPECT_GT(overload->GetRevision(), 0U);
    // Black is added behind the blue background, at index 1, and does not replace it.
    EXPECT_TRUE(std::get<KryColor>(OverloadedBy(*overload).backgrounds.at(1)) == kOpaqueBlack);
}

TEST(LightOverload, MovesFixedCopiesOfTheHeadlightsToTheEndOnceEnabled) {
    const auto overload = QoInfiniteEnvLightOverload::Create();
    EXPECT_EQ(OverloadedBy(*overload).lights[0].type, LightType::Headlight);

    overload->Enable();
    std::vector<std::pair<float, LightType>> lights;
    // The loop binds to a member of the returned Data, which keeps the whole temporary alive until
    // the loop ends.
    for (const KryVisLightEnvExtendedData& light : OverloadedBy(*overload).lights)
        lights.emplace_back(light.intensity, light.type);
    // Lights 2 and 4 keep their order in front, and the former headlights follow in reverse, 3
    // before 1.
    EXPECT_EQ(lights, (decltype(lights){{2, LightType::Sun},
                                        {4, LightType::Directional},
                                        {3, LightType::Directional},
                                        {1, LightType::Directional}}));
}

TEST(CameraBackground, ReplacesTheSkyAndFollowsTheCameraImage) {
    auto overload = QoInfiniteEnvShaderBgOverload::Create(CameraImage(4, 2).Get(), 1, 0);
    const Data data = OverloadedBy(*overload);
    EXPECT_EQ(data.backgrounds.size(), 1U);
    EXPECT_EQ(data.overloadBg, Data::OverloadBg::Exclusive);
    EXPECT_EQ(data.lights[1].sun.flags, 0U);
    EXPECT_FALSE(data.skyShown);
    // The arguments name y before x, but the shader's pair holds x before y, so 1, 0 becomes {0,
    // 1}.
    EXPECT_EQ(ShaderPair(*overload, "u_Flip"), (Pair{0, 1}));

    const auto first = BackgroundImage();
    // The size is unchanged, so the image stays the same object and only its pixels are
    // overwritten; the pointer taken before sees the 77.
    overload->UpdateTexture(CameraImage(4, 2, 77).Get(), 0, 1);
    EXPECT_EQ(BackgroundImage().Get(), first.Get());
    EXPECT_EQ(first->GetPixels().back(), 77);
    EXPECT_EQ(ShaderPair(*overload, "u_Flip"), (Pair{1, 0}));

    overload->UpdateTexture(CameraImage(8, 6, 99).Get(), 0, 0);
    EXPECT_EQ(BackgroundImage()->GetWidth(), 8);
    EXPECT_EQ(BackgroundImage()->GetPixels().back(), 99);
    EXPECT_EQ(ShaderPair(*overload, "u_TextureSize"), (Pair{8, 6}));
    EXPECT_EQ(overload->GetRevision(), 2U);

    // The new overload registers its image before the assignment releases the old overload, whose
    // end must therefore not remove whatever image has the name by then.
    overload = QoInfiniteEnvShaderBgOverload::Create(CameraImage(1, 1).Get(), 0, 0);
    EXPECT_TRUE(BackgroundImage()) << "an overload that dies leaves its successor's image alone";
    overload.Reset();
    EXPECT_FALSE(BackgroundImage());
}

TEST(CameraBackground, HasNoImageAfterARefusedInitialisation) {
    const struct {
        QoUnknownPtr<KryPixelImage> image;
        int flipY;
        int flipX;
        const char* check;
    } cases[] = {
        {nullptr, 0, 0, "ipBGTexture"},
        {CameraImage(2, 2), 2, 0, "(iFlipYAxis == 0) || (iFlipYAxis == 1)"},
        {CameraImage(2, 2), 0, -1, "(iFlipXAxis == 0) || (iFlipXAxis == 1)"},
        {CameraImage(0, 0), 0, 0, "(xPix > 0) && (yPix > 0)"},
    };
    for (const auto& refused : cases) {
        // Create returns an object even when it refuses its arguments. The update that follows has
        // good arguments of its own but finds no image to write to, which gives the second check,
        // pBGTex.
        const ExpectedChecks checks{refused.check, "pBGTex"};
        const auto overload = QoInfiniteEnvShaderBgOverload::Create(refused.image.Get(), refused.flipY, refused.flipX);
        overload->UpdateTexture(CameraImage(2, 2).Get(), 0, 0);
        EXPECT_FALSE(BackgroundImage());
    }
}

TEST(CameraBackground, CopiesNothingFromARefusedUpdate) {
    const auto overload = QoInfiniteEnvShaderBgOverload::Create(CameraImage(2, 2).Get(), 0, 0);
    const ExpectedChecks checks{"ipFreshTexture", "(xPix > 0) && (yPix > 0)", "(iFlipYAxis == 0) || (iFlipYAxis == 1)"};

    overload->UpdateTexture(nullptr, 0, 0);
    overload->UpdateTexture(CameraImage(2, 0).Get(), 0, 0);
    EXPECT_TRUE(BackgroundImage());
    // Besides the bad flip, the size differs from the 2 by 2 image. That image is gone afterwards,
    // unlike after the two refusals above, and the revision still stays at 0.
    overload->UpdateTexture(CameraImage(4, 4).Get(), 7, 0);
    EXPECT_FALSE(BackgroundImage());
    EXPECT_EQ(overload->GetRevision(), 0U);
}

} // namespace
