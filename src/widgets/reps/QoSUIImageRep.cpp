/*
 * Shows an installed PNG on a flat rectangle. The setters store a value and call Build(), which
 * makes a new quad and asks ImageMaterial() for its look; that in turn searches the image folders
 * by name. The search runs again on each build, and a name that leads to no PNG leaves the quad
 * without a texture.
 */
#include "widgets/reps/QoSUIImageRep.h"

#include "platform/mathcore/KryMathPlane.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/syskit/KryPaths.h"
#include "widgets/reps/QoRepGeometry.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

/// In the order of the search.
constexpr std::array kImageFolders{R"(resources\graphic\icons\)", R"(resources\graphic\icons\large\)",
                                   R"(resources\graphic\textures\)"};

constexpr KryGraphicAttributeSet kQuadAttributes{
    KryGraphicAttributeSet::kTransparent | KryGraphicAttributeSet::kTypeSurface, {.alpha = 179}};

// The first folder that holds the name wins, so a file under icons hides one of the same name
// under textures. The path is empty when no folder has it.
KryUnicodeString FindImageFile(const KryUnicodeString& iName) {
    for (const char* const folder : kImageFolders) {
        KryUnicodeString path = KryFindInstalledFile(folder + iName);
        if (!path.IsEmpty())
            return path;
    }
    return {};
}

bool IsPngFile(const KryUnicodeString& iPath) {
    const KryUnicodeString extension = iPath.SubString(iPath.SearchLastSubString(".") + 1);
    // Compares whole extensions without regard to case: "PNG" passes, "pngx" does not. The letter
    // is taken as unsigned char because std::tolower is undefined for negative values.
    return std::ranges::equal(extension.Utf8(), std::string_view("png"), {},
                              [](unsigned char iLetter) { return std::tolower(iLetter); });
}

QoUnknownPtr<KryGraphicMaterial> ImageMaterial(const KryUnicodeString& iImageName, float iTransparency) {
    using Material = KryGraphicMaterial;
    QoUnknownPtr<Material> material = Material::Create();
    if (const KryUnicodeString path = FindImageFile(iImageName); IsPngFile(path))
        material->SetTextureImage(KryTexturePixelImage::GetImage(path));
    // Clamping keeps the picture's opposite edges from blending into each other at the border.
    material->SetTextureWrapping(Material::TextureDirection::S, Material::Wrapping::Clamp);
    material->SetTextureWrapping(Material::TextureDirection::T, Material::Wrapping::Clamp);

    // Replace shows the texture's own colours. Any other transparency has to act through the
    // material, so the texture is multiplied with it and the material properties are switched on.
    if (iTransparency == 0.0F) {
        material->SetTextureFunction(Material::TextureFunction::Replace);
    } else {
        material->SetCoefficient(Material::Coefficient::Transparency, iTransparency);
        material->SetTextureFunction(Material::TextureFunction::Modulate);
        material->SetMaterialPropertiesActivation(true);
    }
    return material;
}

} // namespace

QoSUIImageRep::QoSUIImageRep(float iWidth, float iHeight, KryUnicodeString iImageName)
    : m_width(iWidth), m_height(iHeight), m_imageName(std::move(iImageName)) {
    Build();
}

HRESULT QoSUIImageRep::SetSize(float iWidth, float iHeight) {
    m_width = iWidth;
    m_height = iHeight;
    return Build();
}

HRESULT QoSUIImageRep::SetImageName(const KryUnicodeString& iImageName) {
    // An equal name returns before the build, so the file is not looked up again.
    if (m_imageName == iImageName)
        return S_FALSE;
    m_imageName = iImageName;
    return Build();
}

HRESULT QoSUIImageRep::SetTransparency(float iTransparency) {
    m_transparency = iTransparency;
    return Build();
}

HRESULT QoSUIImageRep::Build() {
    m_quad = KryMakeRep<KrySurfacicRep>();
    m_quad->AddGP(qoBuildTexturedQuad(KryMathPlane(), m_width, m_height, true), kQuadAttributes);
    m_quad->SetGraphicMaterial(ImageMaterial(m_imageName, m_transparency).Get());
    m_quad->SetMaterialInheritance(kMaterialOnSubtree);

    // Only whole units count, so the sphere may cut the corners.
    const KryMathVector diagonal(std::trunc(m_width), std::trunc(m_height), 0.0);
    // A quad of 3.9 by 4.2 counts as 3 by 4: the diagonal is 5 and the radius 2.5.
    const Kry3DBoundingSphere bounds({}, diagonal.Norm() / 2.0);
    m_quad->SetBoundingElement(bounds);
    AddChild(m_quad.Get());
    SetBoundingElement(bounds.Transformed(GetPose()));
    return S_OK;
}
