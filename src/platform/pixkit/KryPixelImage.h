#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <cstdint>
#include <span>
#include <vector>

/// One byte a channel; the value is the number of channels.
enum class KryPixelFormat { Luminance = 1, Rgb = 3, Rgba = 4 };

/// An image in memory. Its rows follow each other without padding, the bottom one first.
class KryPixelImage final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryPixelImage, KryBaseUnknown)

public:
    /// All bytes are 0. A negative size counts as 0.
    static QoUnknownPtr<KryPixelImage> Create(int iWidth, int iHeight, KryPixelFormat iFormat);

    void GetSize(int& oWidth, int& oHeight) const {
        oWidth = m_width;
        oHeight = m_height;
    }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    KryPixelFormat GetFormat() const { return m_format; }

    std::span<const std::uint8_t> GetPixels() const { return m_pixels; }
    /// Copies the bytes. False, with no change, unless they fill the image exactly.
    bool SetPixels(std::span<const std::uint8_t> iPixels);

private:
    KryPixelImage(int iWidth, int iHeight, KryPixelFormat iFormat);

    int m_width;
    int m_height;
    KryPixelFormat m_format;
    std::vector<std::uint8_t> m_pixels;
};
