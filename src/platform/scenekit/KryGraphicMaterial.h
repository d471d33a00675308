#pragma once

#include "platform/pixkit/KryPixelImage.h"

#include <array>
#include <map>

/// The look of a rep's faces beyond their colour: a texture, laid on by the faces' own texture coordinates, and how
/// they take the light.
class KryGraphicMaterial final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryGraphicMaterial, KryBaseUnknown)

public:
    enum class TextureFunction {
        Modulate = 1, ///< the lit colour of the face times the texture
        Replace = 3,  ///< the texture alone, unlit
    };
    enum class TextureDirection { S = 0, T = 1 };
    enum class Wrapping { Repeat = 0, Clamp = 1 };
    enum class ColorType { Ambient = 0, Diffuse = 1 };
    enum class Coefficient { Transparency = 3 };
    /// Red, green and blue, from 0 to 1.
    using Rgb = std::array<float, 3>;

    static QoUnknownPtr<KryGraphicMaterial> Create() { return qoAdopt(new KryGraphicMaterial); }

    void SetTextureImage(QoUnknownPtr<KryPixelImage> iImage) { m_texture = std::move(iImage); }
    const KryPixelImage* GetTextureImage() const { return m_texture.Get(); }

    void SetTextureFunction(TextureFunction iFunction) { m_textureFunction = iFunction; }
    TextureFunction GetTextureFunction() const { return m_textureFunction; }

    void SetTextureWrapping(TextureDirection iDirection, Wrapping iWrapping) { m_wrappings[iDirection] = iWrapping; }
    Wrapping GetTextureWrapping(TextureDirection iDirection) const {
        return m_wrappings.contains(iDirection) ? m_wrappings.at(iDirection) : Wrapping::Repeat;
    }

    /// The colours and coefficients count only while they are active.
    void SetMaterialPropertiesActivation(bool iActive) { m_propertiesActive = iActive; }
    bool AreMaterialPropertiesActive() const { return m_propertiesActive; }

    void SetColor(ColorType iType, const Rgb& iColor) { m_colors[iType] = iColor; }
    Rgb GetColor(ColorType iType) const { return m_colors.contains(iType) ? m_colors.at(iType) : Rgb{1, 1, 1}; }

    /// @param iValue from 0 to 1
    void SetCoefficient(Coefficient iType, float iValue) { m_coefficients[iType] = iValue; }
    float GetCoefficient(Coefficient iType) const {
        return m_coefficients.contains(iType) ? m_coefficients.at(iType) : 0.0F;
    }

private:
    KryGraphicMaterial() = default;

    QoUnknownPtr<KryPixelImage> m_texture;
    TextureFunction m_textureFunction = TextureFunction::Modulate;
    bool m_propertiesActive = false;
    std::map<TextureDirection, Wrapping> m_wrappings;
    std::map<ColorType, Rgb> m_colors;
    std::map<Coefficient, float> m_coefficients;
};
