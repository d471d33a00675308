#include "platform/pixkit/KryPictureDecoders.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

/// @{
/// Offsets in the file: its own header, then the picture's.
constexpr std::size_t kPixelsOffsetField = 10;
constexpr std::size_t kInfoHeaderOffset = 14;
constexpr std::size_t kWidthField = kInfoHeaderOffset + 4;
constexpr std::size_t kHeightField = kInfoHeaderOffset + 8;
constexpr std::size_t kPlanesField = kInfoHeaderOffset + 12;
constexpr std::size_t kBitsPerPixelField = kInfoHeaderOffset + 14;
constexpr std::size_t kCompressionField = kInfoHeaderOffset + 16;
constexpr std::size_t kPaletteSizeField = kInfoHeaderOffset + 32;
/// @}

/// The picture's header of the earliest layout that has these fields; later ones only add to it.
constexpr std::uint32_t kSmallestInfoHeader = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::size_t kPaletteEntrySize = 4; // blue, green, red, unused

/// A little-endian field; nothing for one beyond the end of the file.
std::optional<std::uint32_t> Field(std::string_view iFile, std::size_t iOffset, std::size_t iSize) {
    if (iOffset > iFile.size() || iFile.size() - iOffset < iSize)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t byte = iSize; byte-- > 0;)
        value = value << CHAR_BIT | static_cast<unsigned char>(iFile[iOffset + byte]);
    return value;
}

struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool isTopRowFirst = false;
    unsigned bitsPerPixel = 0;
    std::size_t pixelsOffset = 0;
    std::size_t rowSize = 0;
    std::string_view palette; ///< entries of kPaletteEntrySize bytes; empty without one
};

std::optional<BmpLayout> ReadLayout(std::string_view iFile, std::string& oRefusal) {
    const auto pixelsOffset = Field(iFile, kPixelsOffsetField, 4);
    const auto infoHeaderSize = Field(iFile, kInfoHeaderOffset, 4);
    const auto width = Field(iFile, kWidthField, 4);
    const auto height = Field(iFile, kHeightField, 4);
    const auto planes = Field(iFile, kPlanesField, 2);
    const auto bitsPerPixel = Field(iFile, kBitsPerPixelField, 2);
    const auto compression = Field(iFile, kCompressionField, 4);
    const auto paletteSize = Field(iFile, kPaletteSizeField, 4);
    // The last field; those before it are there when it is.
    if (!paletteSize || *infoHeaderSize < kSmallestInfoHeader || *planes != 1) {
        oRefusal = "the bitmap's header is incomplete or of an unknown layout";
        return std::nullopt;
    }
    if (*compression != kUncompressed) {
        oRefusal = "compressed bitmaps are not read";
        return std::nullopt;
    }

    BmpLayout layout;
    layout.bitsPerPixel = *bitsPerPixel;
    switch (layout.bitsPerPixel) {
    case 1:
    case 4:
    case 8: {
        const std::size_t mostEntries = std::size_t{1} << layout.bitsPerPixel;
        const std::size_t entries = *paletteSize == 0 ? mostEntries : *paletteSize;
        const std::size_t paletteOffset = kInfoHeaderOffset + *infoHeaderSize;
        if (entries > mostEntries || paletteOffset > iFile.size() ||
            (iFile.size() - paletteOffset) / kPaletteEntrySize < entries) {
            oRefusal = "the bitmap's palette does not fit in the file";
            return std::nullopt;
        }
        layout.palette = iFile.substr(paletteOffset, entries * kPaletteEntrySize);
        break;
    }
    case 24:
    case 32:
        break;
    default:
        oRefusal = "bitmaps of " + std::to_string(layout.bitsPerPixel) + " bits a pixel are not read";
        return std::nullopt;
    }

    // A negative height stores the rows from the top.
    const auto signedHeight = static_cast<std::int32_t>(*height);
    layout.isTopRowFirst = signedHeight < 0;
    layout.height = static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(signedHeight)));
    layout.width = static_cast<std::int32_t>(*width) < 0 ? 0 : *width;
    layout.pixelsOffset = *pixelsOffset;
    // Each row is padded to whole 32-bit words.
    const std::uint64_t rowSize = (std::uint64_t{layout.width} * layout.bitsPerPixel + 31) / 32 * 4;
    if (layout.pixelsOffset > iFile.size() ||
        (layout.height != 0 && rowSize > (iFile.size() - layout.pixelsOffset) / layout.height)) {
        oRefusal = "the bitmap's pixels do not fit in the file";
        return std::nullopt;
    }
    layout.rowSize = static_cast<std::size_t>(rowSize);
    return layout;
}

/// Blue, green and red, in this order, of the pixel at that column of a stored row.
std::string_view PixelOf(const BmpLayout& iLayout, std::string_view iRow, std::size_t iColumn, std::string& oRefusal) {
    if (iLayout.palette.empty())
        return iRow.substr(iColumn * iLayout.bitsPerPixel / CHAR_BIT, 3);
    const std::size_t bit = iColumn * iLayout.bitsPerPixel;
    const unsigned shift = CHAR_BIT - iLayout.bitsPerPixel - bit % CHAR_BIT;
    const unsigned mask = (1U << iLayout.bitsPerPixel) - 1;
    const std::size_t entry = (static_cast<unsigned char>(iRow[bit / CHAR_BIT]) >> shift) & mask;
    if (entry * kPaletteEntrySize >= iLayout.palette.size()) {
        oRefusal = "the bitmap uses a colour beyond its palette";
        return {};
    }
    return iLayout.palette.substr(entry * kPaletteEntrySize, 3);
}

} // namespace

KryDecodedImage KryDecodeBmp(std::string_view iFile) {
    KryDecodedImage image;
    const std::optional<BmpLayout> layout = ReadLayout(iFile, image.refusal);
    if (!layout || !image.Allocate(layout->width, layout->height))
        return KryDecodedImage::Refused(image.refusal, image.isAdvised);

    for (std::size_t row = 0; row < layout->height; ++row) {
        const std::size_t storedRow = layout->isTopRowFirst ? row : layout->height - 1 - row;
        const std::string_view stored =
            iFile.substr(layout->pixelsOffset + storedRow * layout->rowSize, layout->rowSize);
        std::uint8_t* pixel = image.RowFromTop(row);
        for (std::size_t column = 0; column < layout->width; ++column, pixel += KryDecodedImage::kChannels) {
            const std::string_view blueGreenRed = PixelOf(*layout, stored, column, image.refusal);
            if (blueGreenRed.empty())
                return KryDecodedImage::Refused(image.refusal);
            pixel[0] = static_cast<std::uint8_t>(blueGreenRed[2]);
            pixel[1] = static_cast<std::uint8_t>(blueGreenRed[1]);
            pixel[2] = static_cast<std::uint8_t>(blueGreenRed[0]);
            pixel[3] = 0xFF;
        }
    }
    return image;
}
