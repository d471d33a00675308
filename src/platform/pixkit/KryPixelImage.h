#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <cstdint>
#include <memory>
#include <span>

/// One byte a channel; the value is the number of channels.
enum class KryPixelFormat { Luminance = 1, Rgb = 3, Rgba = 4 };

/// The bytes of an image. Made by `new std::uint8_t[size]` they are left unwritten, so that pages that nobody fills
/// take no memory.
using KryPixelBytes = std::unique_ptr<std::uint8_t[]>;

/// An image in memory. Its rows follow each other without padding, the bottom one first.
class KryPixelImage final : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryPixelImage, KryBaseUnknown)

public:
    /// All bytes are 0. A negative size counts as 0.
    static QoUnknownPtr<KryPixelImage> Create(int iWidth, int iHeight, KryPixelFormat iFormat);
    /// Takes the bytes over, without copying them: they must be width x height x channels, every one written. A
    /// negative size counts as 0.
    static QoUnknownPtr<KryPixelImage> Adopt(int iWidth, int iHeight, KryPixelFormat iFormat, KryPixelBytes iPixels);

    void GetSize(int& oWidth, int& oHeight) const {
        oWidth = m_width;
        oHeight = m_height;
    }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    KryPixelFormat GetFormat() const { return m_format; }

    std::span<const std::uint8_t> GetPixels() const { return {m_pixels.get(), m_size}; }
    /// Copies the bytes. False, with no change, unless they fill the image exactly.
    bool SetPixels(std::span<const std::uint8_t> iPixels);

private:
    KryPixelImage(int iWidth, int iHeight, KryPixelFormat iFormat, KryPixelBytes iPixels);

    static std::size_t SizeOf(int iWidth, int iHeight, KryPixelFormat iFormat) {
        return static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight) * static_cast<std::size_t>(iFormat);
    }

    int m_width;
    int m_height;
    KryPixelFormat m_format;
    std::size_t m_size;
    KryPixelBytes m_pixels;
};
