#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What a decoder makes of a picture file: RGBA, one byte a channel, the bottom row first; or why it refused the file.
struct KryDecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string refusal; ///< empty when the pixels are there

    static constexpr std::size_t kChannels = 4;

    static KryDecodedImage Refused(std::string iReason);

    /// Makes room for a picture of that size, which a file of that length declares. False, with the refusal set, for
    /// an empty picture, or one larger than the file could hold in any of the formats.
    bool Allocate(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize);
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
