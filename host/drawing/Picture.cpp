/*
 * Creates, shrinks and writes pictures through stb, which gets the pixels as one block; the row
 * strides of 0 tell it that no padding lies between the rows.
 */
#include "drawing/Picture.h"

#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace {

constexpr int kChannels = 4;
constexpr Picture::Pixel kWhite{255, 255, 255, 255};

} // namespace

Picture::Picture(int iWidth, int iHeight)
    : m_width(iWidth), m_height(iHeight), m_pixels(static_cast<std::size_t>(iWidth) * iHeight, kWhite) {}

Picture Picture::Resized(int iWidth, int iHeight) const {
    Picture resized(iWidth, iHeight);
    stbir_resize_uint8(At(0, 0).data(), m_width, m_height, 0, resized.At(0, 0).data(), iWidth, iHeight, 0, kChannels);
    return resized;
}

bool Picture::WritePng(const std::filesystem::path& iPath) const {
    return stbi_write_png(iPath.c_str(), m_width, m_height, kChannels, m_pixels.data(), 0) != 0;
}
