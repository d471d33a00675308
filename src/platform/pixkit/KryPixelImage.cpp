#include "platform/pixkit/KryPixelImage.h"

#include <algorithm>

QoUnknownPtr<KryPixelImage> KryPixelImage::Create(int iWidth, int iHeight, KryPixelFormat iFormat) {
    return qoAdopt(new KryPixelImage(std::max(iWidth, 0), std::max(iHeight, 0), iFormat));
}

KryPixelImage::KryPixelImage(int iWidth, int iHeight, KryPixelFormat iFormat)
    : m_width(iWidth), m_height(iHeight), m_format(iFormat),
      m_pixels(static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight) *
               static_cast<std::size_t>(iFormat)) {}

bool KryPixelImage::SetPixels(std::span<const std::uint8_t> iPixels) {
    if (iPixels.size() != m_pixels.size())
        return false;
    std::ranges::copy(iPixels, m_pixels.begin());
    return true;
}
