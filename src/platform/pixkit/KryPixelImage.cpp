/*
 * Makes images whose byte count is fixed at construction. Both factories raise negative sizes to 0
 * before SizeOf casts them, since -1 would become a huge std::size_t.
 */
#include "platform/pixkit/KryPixelImage.h"

#include <algorithm>
#include <cstring>

QoUnknownPtr<KryPixelImage> KryPixelImage::Create(int iWidth, int iHeight, KryPixelFormat iFormat) {
    iWidth = std::max(iWidth, 0);
    iHeight = std::max(iHeight, 0);
    // The empty parentheses zero the bytes; without them they would be left unwritten.
    KryPixelBytes zeros(new std::uint8_t[SizeOf(iWidth, iHeight, iFormat)]());
    return qoAdopt(new KryPixelImage(iWidth, iHeight, iFormat, std::move(zeros)));
}

QoUnknownPtr<KryPixelImage> KryPixelImage::Adopt(int iWidth, int iHeight, KryPixelFormat iFormat,
                                                 KryPixelBytes iPixels) {
    return qoAdopt(new KryPixelImage(std::max(iWidth, 0), std::max(iHeight, 0), iFormat, std::move(iPixels)));
}

KryPixelImage::KryPixelImage(int iWidth, int iHeight, KryPixelFormat iFormat, KryPixelBytes iPixels)
    : m_width(iWidth), m_height(iHeight), m_format(iFormat), m_size(SizeOf(iWidth, iHeight, iFormat)),
      m_pixels(std::move(iPixels)) {}

bool KryPixelImage::SetPixels(std::span<const std::uint8_t> iPixels) {
    // An exact match keeps memcpy within both buffers: a 2 x 2 Rgb image takes 12 bytes, no more
    // and no fewer.
    if (iPixels.size() != m_size)
        return false;
    // As one block: camera images are copied every frame.
    if (!iPixels.empty())
        std::memcpy(m_pixels.get(), iPixels.data(), m_size);
    return true;
}
