#pragma once

#include "platform/pixkit/KryPixelImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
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
    /// @{
    /// Sets the refusal without throwing, as given or as iSay writes it: without memory for the text, it is kNoMemory.
    void Refuse(const char* iReason, bool iIsAdvised = false) noexcept;
    template <typename Say>
    void RefuseAs(Say&& iSay, bool iIsAdvised = false) noexcept {
        try {
            refusal = iSay();
            isAdvised = iIsAdvised;
        } catch (const std::bad_alloc&) { // the shorter text needs no memory
            refusal = kNoMemory;
            isAdvised = false;
        }
    }
    /// That the file ends before its picture does, as a download or copy that breaks off leaves it, and what to do.
    void RefuseAsEndingEarly(const char* iFormat) noexcept;
    /// @}

    /// Whether a picture of that size may be read. False, with the refusal set, for an empty picture or one with a
    /// side above kMostPixelsASide. What the file's data can hold is each decoder's to judge, before it allocates.
    bool Admits(std::uint64_t iWidth, std::uint64_t iHeight) noexcept;
    /// Makes room for a picture that it admits. False, with the refusal set, when it does not or there is no memory.
    bool Allocate(std::uint64_t iWidth, std::uint64_t iHeight) noexcept;
    /// The first byte of a row, counted from the top as the files store them.
    std::uint8_t* RowFromTop(std::size_t iRow);
    /// The first byte of every row, counted from the top, for a decoder that takes them all at once. Null, with the
    /// refusal set, without memory.
    std::unique_ptr<std::uint8_t*[]> RowsFromTop() noexcept;
};

/// @{
/// Each takes a whole file of its format, which may be damaged or hostile, and refuses a picture larger than its data
/// can hold before allocating it.

/// Every depth and colour type, interlaced or not.
KryDecodedImage KryDecodePng(std::string_view iFile);
/// Baseline, progressive or arithmetic-coded, of any sampling, in grey, colour or CMYK.
KryDecodedImage KryDecodeJpeg(std::string_view iFile);
/// Uncompressed bitmaps, from the bottom row or the top: 1, 4 or 8 bits a pixel with a palette, 24 without, and 16 or
/// 32 with the masks of their channels, or without them in the default layouts (5 bits of each colour in 16, 8 in 32).
KryDecodedImage KryDecodeBmp(std::string_view iFile);
/// @}
