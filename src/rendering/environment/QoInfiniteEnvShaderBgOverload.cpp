/*
 * Draws a named image behind the scene through a background shader. Initialize fills the shader's
 * parameters and has the pixel-image manager generate an image of the right size and format;
 * UpdateTexture then copies each new frame into it. Overload only hands the stored shader data on,
 * so a change shows once SetModify has announced it.
 */
#include "rendering/environment/QoInfiniteEnvShaderBgOverload.h"

#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"

namespace {

// SetPixels gets bare pixels with no size or format, so they fit only an image of the same layout.
bool HaveSameLayout(const KryPixelImage& iFirst, const KryPixelImage& iSecond) {
    return iFirst.GetWidth() == iSecond.GetWidth() && iFirst.GetHeight() == iSecond.GetHeight() &&
           iFirst.GetFormat() == iSecond.GetFormat();
}

KryVisShader::Pair PairOf(int iFirst, int iSecond) {
    return {static_cast<float>(iFirst), static_cast<float>(iSecond)};
}

} // namespace

// The result of Initialize is not passed on: the caller gets an overload even after a refusal.
// That one has no image, so UpdateTexture stops at its check.
QoUnknownPtr<QoInfiniteEnvShaderBgOverload> QoInfiniteEnvShaderBgOverload::Create(const KryPixelImage* ipBGTexture,
                                                                                  int iFlipYAxis, int iFlipXAxis) {
    auto overload = qoAdopt(new QoInfiniteEnvShaderBgOverload);
    overload->Initialize(ipBGTexture, iFlipYAxis, iFlipXAxis);
    return overload;
}

QoInfiniteEnvShaderBgOverload::~QoInfiniteEnvShaderBgOverload() {
    ReleaseImage();
}

// The base must run first, since it empties the backgrounds and would throw away the one added
// here.
void QoInfiniteEnvShaderBgOverload::Overload(KryVisInfiniteEnvironmentExtendedData& ioData) {
    QoInfiniteEnvBgOverload::Overload(ioData);
    ioData.SetOverloadBg(KryVisInfiniteEnvironmentExtendedData::OverloadBg::Exclusive);
    ioData.SetOverloadBgColor(kOpaqueBlack);
    ioData.AddBackground(m_shaderData);
}

void QoInfiniteEnvShaderBgOverload::UpdateTexture(const KryPixelImage* ipFreshTexture, int iFlipYAxis, int iFlipXAxis) {
    if (!QO_CHECK(ipFreshTexture) || !QO_CHECK_AS(m_pBgImage, "pBGTex") || !qoCheckHasPixels(*ipFreshTexture))
        return;

    // A camera that goes from 1280 x 720 to 1920 x 1080 lands here: the old image gives up the
    // name, and a new one is generated under it. Frames of an unchanged layout reuse the image.
    if (!HaveSameLayout(*ipFreshTexture, *m_pBgImage)) {
        ReleaseImage();
        if (!Initialize(ipFreshTexture, iFlipYAxis, iFlipXAxis))
            return;
    }

    SetOrientation(iFlipYAxis, iFlipXAxis);
    SetTextureSize(*ipFreshTexture);
    m_pBgImage->SetPixels(ipFreshTexture->GetPixels());
    SetModify();
}

bool QoInfiniteEnvShaderBgOverload::Initialize(const KryPixelImage* ipBGTexture, int iFlipYAxis, int iFlipXAxis) {
    if (!QO_CHECK(ipBGTexture))
        return false;
    if (!QO_CHECK((iFlipYAxis == 0) || (iFlipYAxis == 1)) || !QO_CHECK((iFlipXAxis == 0) || (iFlipXAxis == 1)))
        return false;

    m_shaderData.shader.name = "QoAR_Background_2DTexture";
    // The shader finds its texture by name, so this must be the name the image is generated under
    // below.
    m_shaderData.shader.parameters["s_BackgroundTexture"] = KryUnicodeString(kImageName);
    SetOrientation(iFlipYAxis, iFlipXAxis);
    if (!qoCheckHasPixels(*ipBGTexture))
        return false;

    SetTextureSize(*ipBGTexture);
    m_pBgImage = KryPixelImageManager::GetInstance().Generate(kImageName, ipBGTexture->GetWidth(),
                                                              ipBGTexture->GetHeight(), ipBGTexture->GetFormat());
    return true;
}

// The arguments come y first but the pair is stored x first: SetOrientation(1, 0) gives u_Flip the
// value {0, 1}.
void QoInfiniteEnvShaderBgOverload::SetOrientation(int iFlipYAxis, int iFlipXAxis) {
    m_shaderData.shader.parameters["u_Flip"] = PairOf(iFlipXAxis, iFlipYAxis);
    m_shaderData.shader.parameters["u_TextureFit"] = KryVisShader::Pair{0.0F, 1.0F};
}

void QoInfiniteEnvShaderBgOverload::SetTextureSize(const KryPixelImage& iTexture) {
    m_shaderData.shader.parameters["u_TextureSize"] = PairOf(iTexture.GetWidth(), iTexture.GetHeight());
}

void QoInfiniteEnvShaderBgOverload::ReleaseImage() {
    // A younger overload may have taken the name over.
    KryPixelImageManager& manager = KryPixelImageManager::GetInstance();
    if (manager.Find(kImageName) == m_pBgImage)
        manager.Remove(kImageName);
    m_pBgImage.Reset();
}
