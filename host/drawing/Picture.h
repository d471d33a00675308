/*
 * Keeps an RGBA image as one block of pixels, row after row, which OpenGL and stb can use
 * directly.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

/// An image in memory, top row first.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// White.
    Picture(int iWidth, int iHeight);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Nothing is checked: both indices must lie inside the picture. At a width of 100, (3, 2) is
    // element 203.
    Pixel& At(int iX, int iY) { return m_pixels[static_cast<std::size_t>(iY) * m_width + iX]; }
    const Pixel& At(int iX, int iY) const { return m_pixels[static_cast<std::size_t>(iY) * m_width + iX]; }

    Picture Resized(int iWidth, int iHeight) const;

    bool WritePng(const std::filesystem::path& iPath) const;

private:
    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};
