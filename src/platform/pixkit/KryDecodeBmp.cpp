#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPictureWork.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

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
/// The masks of red, green, blue and alpha, four bytes each: in the picture's header of the layouts that hold them,
/// right after the 40-byte one otherwise.
constexpr std::size_t kMasksField = kInfoHeaderOffset + 40;
/// @}

/// The picture's header of the earliest layout that has these fields; later ones only add to it.
constexpr std::uint32_t kSmallestInfoHeader = 40;
/// From this layout on, the picture's header holds the mask of alpha too.
constexpr std::uint32_t kInfoHeaderWithAlphaMask = 56;
/// The header of an early variant of the format, in which the compressions 3 and 4 are a Huffman and a run-length
/// coding.
constexpr std::uint32_t kEarlyVariantInfoHeader = 64;

/// @{
/// How the pixels are stored.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3; ///< uncompressed, with the masks of red, green and blue
constexpr std::uint32_t kJpeg = 4;
constexpr std::uint32_t kPng = 5;
constexpr std::uint32_t kAlphaBitFields = 6; ///< uncompressed, with the masks of red, green, blue and alpha
/// @}

/// Why a bitmap compressed that way is not read.
struct Compression {
    std::uint32_t code;
    bool isOfTheEarlyVariant;
    const char* refusal;
};
constexpr Compression kCompressions[] = {
    {kRunLength8, false, "the bitmap is run-length encoded, which is not read"},
    {kRunLength4, false, "the bitmap is run-length encoded, which is not read"},
    {kJpeg, false, "the bitmap holds a JPEG, which is not read inside a bitmap"},
    {kPng, false, "the bitmap holds a PNG, which is not read inside a bitmap"},
    {kRunLength8, true, "the bitmap is run-length encoded, which is not read"},
    {kRunLength4, true, "the bitmap is run-length encoded, which is not read"},
    {kBitFields, true, "the bitmap is Huffman-coded, which is not read"},
    {kJpeg, true, "the bitmap is run-length encoded, which is not read"},
};

constexpr std::size_t kPaletteEntrySize = 4; // blue, green, red, unused

/// @{
/// The channels of a pixel of 16 or 32 bits, in the order of the masks and of the decoded pixel.
constexpr std::size_t kChannelCount = 4;
constexpr std::size_t kAlpha = 3;
constexpr const char* kChannelNames[kChannelCount] = {"red", "green", "blue", "alpha"};
/// Where there are no masks in the file: 5 bits each of red, green and blue, or 8, and no alpha.
constexpr std::array<std::uint32_t, kChannelCount> kDefaultMasksOf16Bits = {0x7C00, 0x03E0, 0x001F, 0};
constexpr std::array<std::uint32_t, kChannelCount> kDefaultMasksOf32Bits = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
/// @}

/// A little-endian field; nothing for one beyond the end of the file.
std::optional<std::uint32_t> Field(std::string_view iFile, std::size_t iOffset, std::size_t iSize) {
    if (iOffset > iFile.size() || iFile.size() - iOffset < iSize)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t byte = iSize; byte-- > 0;)
        value = value << CHAR_BIT | static_cast<unsigned char>(iFile[iOffset + byte]);
    return value;
}

/// Where a channel lies in a pixel of 16 or 32 bits, and what each of its values is in 8 bits.
class BitField {
public:
    /// False for a mask whose bits are not all next to each other.
    bool Set(std::uint32_t iMask) {
        m_mask = iMask;
        m_shift = iMask == 0 ? 0 : static_cast<unsigned>(std::countr_zero(iMask));
        const std::uint32_t run = iMask >> m_shift;
        if ((run & (run + 1)) != 0)
            return false;
        // A channel of more than 8 bits keeps its highest 8; one of fewer is spread over the whole range.
        const auto width = static_cast<unsigned>(std::popcount(run));
        m_dropped = width > CHAR_BIT ? width - CHAR_BIT : 0;
        const std::uint32_t most = run >> m_dropped;
        for (std::uint32_t value = 0; most != 0 && value <= most; ++value)
            m_levels[value] = static_cast<std::uint8_t>((value * 255 + most / 2) / most);
        return true;
    }
    bool IsPresent() const { return m_mask != 0; }
    /// The byte of a pixel, counted from its lowest, that holds the channel when it is exactly that byte, whose values
    /// are then the channel's own; none otherwise.
    std::optional<std::size_t> WholeByte() const {
        if (m_mask == 0 || m_shift % CHAR_BIT != 0 || m_mask != 0xFFU << m_shift)
            return std::nullopt;
        return m_shift / CHAR_BIT;
    }
    /// Nought for a channel that the pixel lacks.
    std::uint8_t Of(std::uint32_t iPixel) const { return m_levels[(iPixel & m_mask) >> m_shift >> m_dropped]; }

private:
    std::uint32_t m_mask = 0;
    unsigned m_shift = 0;
    unsigned m_dropped = 0;
    std::array<std::uint8_t, 1U << CHAR_BIT> m_levels{};
};

struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool isTopRowFirst = false;
    unsigned bitsPerPixel = 0;
    std::size_t pixelsOffset = 0;
    std::size_t rowSize = 0;
    std::string_view palette;                     ///< entries of kPaletteEntrySize bytes; empty without one
    std::array<BitField, kChannelCount> channels; ///< for 16 and 32 bits a pixel

    bool IsMasked() const { return bitsPerPixel == 16 || bitsPerPixel == 32; }
};

/// Why a bitmap whose pixels are stored that way is not read; null for one that is.
std::optional<std::string> RefusalOfCompression(std::uint32_t iInfoHeaderSize, std::uint32_t iCompression) {
    const bool isOfTheEarlyVariant = iInfoHeaderSize == kEarlyVariantInfoHeader;
    if (iCompression == kUncompressed ||
        (!isOfTheEarlyVariant && (iCompression == kBitFields || iCompression == kAlphaBitFields)))
        return std::nullopt;
    for (const Compression& compression : kCompressions) {
        if (compression.code == iCompression && compression.isOfTheEarlyVariant == isOfTheEarlyVariant)
            return compression.refusal;
    }
    return "the bitmap is compressed in a way (number " + std::to_string(iCompression) + ") that is not read";
}

/// Sets the channels of a bitmap of 16 or 32 bits a pixel from its masks, or from the default ones where it has none.
bool ReadMasks(std::string_view iFile, std::uint32_t iInfoHeaderSize, std::uint32_t iCompression, BmpLayout& ioLayout,
               std::string& oRefusal) {
    std::array<std::uint32_t, kChannelCount> masks =
        ioLayout.bitsPerPixel == 16 ? kDefaultMasksOf16Bits : kDefaultMasksOf32Bits;
    if (iCompression != kUncompressed) {
        const bool hasAlphaMask = iCompression == kAlphaBitFields || iInfoHeaderSize >= kInfoHeaderWithAlphaMask;
        for (std::size_t channel = 0; channel < (hasAlphaMask ? kChannelCount : kAlpha); ++channel) {
            const std::optional<std::uint32_t> mask = Field(iFile, kMasksField + 4 * channel, 4);
            if (!mask) {
                oRefusal = "the bitmap's masks of its channels do not fit in the file";
                return false;
            }
            masks[channel] = *mask;
        }
    }
    const std::uint64_t pixelBits = (std::uint64_t{1} << ioLayout.bitsPerPixel) - 1;
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        if (masks[channel] > pixelBits || !ioLayout.channels[channel].Set(masks[channel])) {
            char mask[sizeof "0x12345678"] = {};
            std::snprintf(mask, sizeof mask, "0x%08X", static_cast<unsigned>(masks[channel]));
            oRefusal = std::string("the bitmap's mask of ") + kChannelNames[channel] + ", " + mask +
                       ", is not one run of bits within its " + std::to_string(ioLayout.bitsPerPixel) + " bits a pixel";
            return false;
        }
    }
    return true;
}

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
    if (std::optional<std::string> refusal = RefusalOfCompression(*infoHeaderSize, *compression)) {
        oRefusal = std::move(*refusal);
        return std::nullopt;
    }

    BmpLayout layout;
    layout.bitsPerPixel = *bitsPerPixel;
    if (*compression != kUncompressed && !layout.IsMasked()) {
        oRefusal = "the bitmap gives masks of its channels for " + std::to_string(layout.bitsPerPixel) +
                   " bits a pixel, where they are read for 16 and 32 only";
        return std::nullopt;
    }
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
    case 16:
    case 32:
        if (!ReadMasks(iFile, *infoHeaderSize, *compression, layout, oRefusal))
            return std::nullopt;
        break;
    case 24:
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

/// Blue, green and red, in this order, of the pixel at that column of a stored row of a palette or of 24 bits.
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

/// Where red, green and blue lie in each pixel, and alpha if it has one, when each is a byte of its own, as in most
/// bitmaps of 32 bits; none otherwise.
std::optional<std::array<std::size_t, kChannelCount>> WholeBytesOf(const BmpLayout& iLayout) {
    constexpr std::size_t kNoAlpha = SIZE_MAX;
    std::array<std::size_t, kChannelCount> bytes{};
    for (std::size_t channel = 0; channel < kChannelCount; ++channel) {
        const std::optional<std::size_t> byte = iLayout.channels[channel].WholeByte();
        if (!byte && (channel != kAlpha || iLayout.channels[kAlpha].IsPresent()))
            return std::nullopt;
        bytes[channel] = byte.value_or(kNoAlpha);
    }
    return bytes;
}

/// The RGBA pixels of a stored row of 16 or 32 bits a pixel.
void ReadMaskedRow(const BmpLayout& iLayout, std::string_view iRow, std::uint8_t* oPixels) {
    const std::size_t bytesPerPixel = iLayout.bitsPerPixel / CHAR_BIT;
    // The row holds a whole number of pixels; a bitmap of the largest side has a quarter of a billion of them, which
    // are copied byte by byte where they can be.
    const auto* storedPixel = reinterpret_cast<const unsigned char*>(iRow.data());
    if (const std::optional<std::array<std::size_t, kChannelCount>> bytes = WholeBytesOf(iLayout)) {
        const auto [red, green, blue, alpha] = *bytes;
        const bool hasAlpha = iLayout.channels[kAlpha].IsPresent();
        for (std::size_t column = 0; column < iLayout.width;
             ++column, oPixels += KryDecodedImage::kChannels, storedPixel += bytesPerPixel) {
            oPixels[0] = storedPixel[red];
            oPixels[1] = storedPixel[green];
            oPixels[2] = storedPixel[blue];
            oPixels[kAlpha] = hasAlpha ? storedPixel[alpha] : 0xFF;
        }
        return;
    }
    for (std::size_t column = 0; column < iLayout.width;
         ++column, oPixels += KryDecodedImage::kChannels, storedPixel += bytesPerPixel) {
        std::uint32_t stored = 0;
        for (std::size_t byte = bytesPerPixel; byte-- > 0;)
            stored = stored << CHAR_BIT | storedPixel[byte];
        for (std::size_t channel = 0; channel < kAlpha; ++channel)
            oPixels[channel] = iLayout.channels[channel].Of(stored);
        oPixels[kAlpha] = iLayout.channels[kAlpha].IsPresent() ? iLayout.channels[kAlpha].Of(stored) : 0xFF;
    }
}

} // namespace

KryDecodedImage KryDecodeBmp(std::string_view iFile) {
    KryDecodedImage image;
    const std::optional<BmpLayout> layout = ReadLayout(iFile, image.refusal);
    if (!layout || !image.Allocate(layout->width, layout->height))
        return KryDecodedImage::Refused(image.refusal, image.isAdvised);

    std::uint64_t& rowsDecoded = KryPictureWork::OfThisThread().rowsDecoded;
    for (std::size_t row = 0; row < layout->height; ++row, ++rowsDecoded) {
        const std::size_t storedRow = layout->isTopRowFirst ? row : layout->height - 1 - row;
        const std::string_view stored =
            iFile.substr(layout->pixelsOffset + storedRow * layout->rowSize, layout->rowSize);
        std::uint8_t* pixel = image.RowFromTop(row);
        if (layout->IsMasked()) {
            ReadMaskedRow(*layout, stored, pixel);
            continue;
        }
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
