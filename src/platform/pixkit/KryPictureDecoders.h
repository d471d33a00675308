#pragma once

#include "platform/pixkit/KryPixelImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What a decoder makes of a picture file: RGBA, one byte a channel, the bottom row first; or why it refused the file.
struct KryDecodedImage {
    int width = 0;
    int height = 0;
    /// Unwritten when allocated: a decoder that succeeds has written every byte, one that refuses may have written
    /// only some.
    KryPixelBytes pixels;
    std::string refusal;    ///< empty when the pixels are there
    bool isAdvised = false; ///< whether the refusal also says what to do about the file

    static constexpr std::size_t kChannels = 4;
    /// The largest side of a texture on any graphics card; at most 1 GiB of pixels.
    static constexpr std::uint64_t kMostPixelsASide = 16384;

    /// Short enough to be set without allocating.
    static constexpr const char* kNoMemory = "out of memory";

    static KryDecodedImage Refused(std::string iReason, bool iIsAdvised = false);

    /// Whether a picture of that size, which a file of that length declares, may be read, when decoding it takes
    /// that many bytes a pixel. False, with the refusal set, for an empty picture, one with a side above
    /// kMostPixelsASide, one larger than the file could hold in any of the formats, or one whose decoding would take
    /// more than 64 MiB and more than 64 times its file.
    bool Admits(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize,
                double iBytesPerPixel = kChannels) noexcept;
    /// Makes room for a picture that it admits. False, with the refusal set, when it does not or there is no memory.
    bool Allocate(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize) noexcept;
    /// The first byte of a row, counted from the top as the files store them.
    std::uint8_t* RowFromTop(std::size_t iRow);
};

/// @{
/// Each takes a whole file of its format, which may be damaged or hostile.
KryDecodedImage KryDecodePng(std::string_view iFile);
KryDecodedImage KryDecodeJpeg(std::string_view iFile);
/// Uncompressed bitmaps: 1, 4 or 8 bits a pixel with a palette, 24 or 32 without.
KryDecodedImage KryDecodeBmp(std::string_view iFile);
/// @}
