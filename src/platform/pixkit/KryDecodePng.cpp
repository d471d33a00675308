#include "platform/pixkit/KryInflatedCount.h"
#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPictureWork.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkLengthAndType = 8;
constexpr std::size_t kChunkCrc = 4;
/// The longest chunk that the format allows.
constexpr std::uint64_t kMostChunkBytes = 0x7FFFFFFF;
/// A chunk's type is four letters; the case of the first tells whether a decoder that does not know it may skip it.
constexpr unsigned char kAncillaryBit = 0x20;
/// The most that deflate makes of one byte: a match of 258 bytes in two bits. Also allowed once more for the end of
/// a stream.
constexpr double kMostInflation = 1032.0;
/// What the decoder may still read once the last row has been inflated: the end of the stream, its sum and the
/// chunks that close it, as a sound encoder writes them, with the piece of image data that the decoder reads at once.
/// It inflates whatever follows to the end of the stream, at up to 1032 bytes a byte; beyond this, the rest is
/// ignored, as it already ignores what a stream that ends holds after the image.
constexpr std::size_t kMostBytesAfterTheRows = 16 * 1024;
/// @{
/// What a picture may take before its data is seen to hold it: what a file refused once the decoder has filled its
/// rows may cost beyond the file itself. The picture's memory is touched only as its rows arrive, so that a stream
/// that ends early costs the rows that it holds, a few times its size for a photo, but a thousand times for repeats of
/// one byte, and thirty-two times more again where a bit becomes a pixel. The bytes that the data of a picture larger
/// than this makes are counted beforehand from its codes, without making them, which such repeats make quick.
constexpr std::uint64_t kLargePictureBytes = 64 * 1024 * 1024;
constexpr std::uint64_t kMostPictureBytesPerCompressedByte = 16;
/// @}

/// All that outlives an error of the decoder, which leaves by a long jump: nothing in the jumping frame may need
/// destroying or hold a value that it changed after the jump was set.
struct PngDecoding {
    std::string_view file;
    /// The content of the image data chunks that the decoder reads, in order: the first run of them.
    std::vector<std::string_view> imageData;
    std::size_t position = 0;
    /// How many rows of the file, across its passes, are still to be inflated, and how many have been.
    std::uint64_t rowsToInflate = 0;
    std::uint64_t rowsInflated = 0;
    /// The codes of the data that were read to count the bytes that they make, before the picture was allocated.
    std::uint64_t codesCountedBeforehand = 0;
    /// Where the decoder must stop reading while it finishes the image data, once every row has been inflated.
    std::size_t endOfTheRows = std::string_view::npos;
    /// Whether it was stopped there, with every row in the image.
    bool isStoppedAfterTheRows = false;
    KryDecodedImage image;
    std::unique_ptr<std::uint8_t*[]> rows;
};

std::uint32_t BigEndianField(std::string_view iFile, std::size_t iOffset) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(iFile[iOffset + byte]);
    return value;
}

bool IsAChunkType(std::string_view iType) {
    return std::ranges::all_of(iType, [](char iByte) {
        const auto letter = static_cast<unsigned char>(iByte | kAncillaryBit);
        return letter >= 'a' && letter <= 'z';
    });
}

/// Whether the chunk, whose content and sum the file holds, is whole. The sum of one that a decoder may skip is not
/// looked at: the decoder skips it when it is damaged, as the format allows.
bool IsWhole(std::string_view iType, std::string_view iContent, std::uint32_t iSum) {
    if ((static_cast<unsigned char>(iType[0]) & kAncillaryBit) != 0)
        return true;
    uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(iType.data()), iType.size());
    sum = crc32_z(sum, reinterpret_cast<const Bytef*>(iContent.data()), iContent.size());
    return sum == iSum;
}

/// Whether the file's chunks are whole up to its end chunk, as the decoder reads them; refused otherwise, before
/// anything is allocated. A file that breaks off before, or whose chunk is damaged where only zeros follow, ends
/// early, as a download or copy that breaks off leaves it, with or without the room that it had reserved for the
/// rest. The decoder is then left to check only the sums of the chunks that it may skip.
bool HasWholeChunks(PngDecoding& ioDecoding) {
    const std::string_view file = ioDecoding.file;
    const std::size_t lastByte = file.find_last_not_of('\0');
    bool isInTheImageData = false;
    bool isPastTheImageData = false;
    for (std::size_t position = kSignatureSize;;) {
        const auto refuse = [&](std::size_t iChunkEnd) {
            if (lastByte == std::string_view::npos || lastByte < iChunkEnd) {
                ioDecoding.image.RefuseAsEndingEarly("PNG");
                return false;
            }
            ioDecoding.image.RefuseAs(
                [&] { return "the PNG is damaged in its chunk at byte " + std::to_string(position); });
            return false;
        };
        if (file.size() - position < kChunkLengthAndType)
            return refuse(file.size());
        const std::uint64_t length = BigEndianField(file, position);
        const std::string_view type = file.substr(position + 4, 4);
        const std::size_t content = position + kChunkLengthAndType;
        if (length > kMostChunkBytes || !IsAChunkType(type) || file.size() - content < length + kChunkCrc)
            return refuse(std::min<std::uint64_t>(content + length + kChunkCrc, file.size()));
        const std::string_view data = file.substr(content, static_cast<std::size_t>(length));
        const std::size_t end = content + static_cast<std::size_t>(length) + kChunkCrc;
        if (!IsWhole(type, data, BigEndianField(file, end - kChunkCrc)))
            return refuse(end);
        if (type == "IDAT" && !isPastTheImageData) {
            isInTheImageData = true;
            ioDecoding.imageData.push_back(data);
        } else if (isInTheImageData) {
            isPastTheImageData = true;
        }
        if (type == "IEND")
            return true;
        position = end;
    }
}

/// How the file stores its pixels: the rows, and their bytes with the filter byte that starts each. An interlaced file
/// has them in seven passes, of which those without a pixel are left out.
struct StoredLayout {
    std::uint64_t rows = 0;
    std::uint64_t bytes = 0;
};

StoredLayout StoredLayoutOf(png_structp iPng, png_infop iInfo) {
    const png_uint_32 width = png_get_image_width(iPng, iInfo);
    const png_uint_32 height = png_get_image_height(iPng, iInfo);
    const unsigned bitsPerPixel = png_get_bit_depth(iPng, iInfo) * png_get_channels(iPng, iInfo);
    const auto rowsOf = [&](std::uint64_t iRows, png_uint_32 iColumns) {
        return StoredLayout{iRows, iRows * (1 + (std::uint64_t{iColumns} * bitsPerPixel + 7) / 8)};
    };
    if (png_get_interlace_type(iPng, iInfo) == PNG_INTERLACE_NONE)
        return rowsOf(height, width);
    StoredLayout layout;
    for (int pass = 0; pass < 7; ++pass) {
        if (PNG_PASS_COLS(width, pass) == 0)
            continue;
        const StoredLayout ofThePass = rowsOf(PNG_PASS_ROWS(height, pass), PNG_PASS_COLS(width, pass));
        layout.rows += ofThePass.rows;
        layout.bytes += ofThePass.bytes;
    }
    return layout;
}

void ReadPngBytes(png_structp iPng, png_bytep oBytes, std::size_t iCount) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_io_ptr(iPng));
    if (decoding.file.size() - decoding.position < iCount)
        png_error(iPng, "the file ends early");
    if (decoding.position + iCount > decoding.endOfTheRows) {
        decoding.isStoppedAfterTheRows = true;
        png_error(iPng, "the compressed data goes on far beyond the last row");
    }
    std::memcpy(oBytes, decoding.file.data() + decoding.position, iCount);
    decoding.position += iCount;
}

void OnPngError(png_structp iPng, png_const_charp iMessage) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_error_ptr(iPng));
    decoding.image.Refuse(iMessage);
    png_longjmp(iPng, 1);
}

/// Damaged ancillary chunks are skipped, as the format allows.
void OnPngWarning(png_structp, png_const_charp) {}

/// Every layout becomes 8-bit RGBA: palettes and grey are expanded, 16 bits keep their high byte, and an opaque
/// alpha is added where the file has none.
void AskForRgba(png_structp iPng) {
    png_set_expand(iPng);
    png_set_strip_16(iPng);
    png_set_gray_to_rgb(iPng);
    png_set_add_alpha(iPng, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(iPng);
}

/// Called for each row that the decoder has inflated, before it joins the image, which reads nothing: after the last,
/// what the decoder reads is bounded.
void OnRowInflated(png_structp iPng, png_row_infop, png_bytep) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_io_ptr(iPng));
    ++decoding.rowsInflated;
    if (decoding.rowsToInflate > 0 && --decoding.rowsToInflate == 0)
        decoding.endOfTheRows = decoding.position + kMostBytesAfterTheRows;
}

/// Whether the file's compressed data inflates to every row that its header declares. A header that declares more
/// than deflate could make of the data is refused at once. The data of a picture far larger than itself is counted
/// beforehand, from its codes, so that a file whose data ends before its last row is refused before the picture is
/// allocated, rather than once the decoder has filled its rows.
bool HoldsItsPixels(std::uint64_t iPictureBytes, const StoredLayout& iLayout, PngDecoding& ioDecoding) {
    std::uint64_t compressedBytes = 0;
    for (const std::string_view data : ioDecoding.imageData)
        compressedBytes += data.size();
    if (static_cast<double>(iLayout.bytes) > kMostInflation * (static_cast<double>(compressedBytes) + 1.0)) {
        ioDecoding.image.Refuse("the picture declares more pixels than its compressed data can hold");
        return false;
    }
    if (iPictureBytes <= kLargePictureBytes + kMostPictureBytesPerCompressedByte * compressedBytes)
        return true;
    const KryInflatedCount inflated = KryCountInflatedBytes(ioDecoding.imageData, iLayout.bytes);
    ioDecoding.codesCountedBeforehand = inflated.codes;
    if (inflated.bytes >= iLayout.bytes)
        return true;
    ioDecoding.image.RefuseAs([&] {
        return "the picture's compressed data ends after " + std::to_string(inflated.bytes) + " bytes of the " +
               std::to_string(iLayout.bytes) + " that its rows take";
    });
    return false;
}

/// Decodes into ioDecoding, and throws nothing: an exception would skip the decoder's release.
bool RunDecoder(png_structp iPng, png_infop iInfo, PngDecoding& ioDecoding) {
    if (setjmp(png_jmpbuf(iPng))) {
        if (!ioDecoding.isStoppedAfterTheRows)
            return false;
        ioDecoding.image.refusal.clear(); // every row is in, and only what follows them is left unread
        return true;
    }
    png_read_info(iPng, iInfo);
    KryDecodedImage& image = ioDecoding.image;
    const std::uint64_t width = png_get_image_width(iPng, iInfo);
    const std::uint64_t height = png_get_image_height(iPng, iInfo);
    const StoredLayout layout = StoredLayoutOf(iPng, iInfo);
    if (!image.Admits(width, height) ||
        !HoldsItsPixels(width * height * KryDecodedImage::kChannels, layout, ioDecoding) ||
        !image.Allocate(width, height))
        return false;
    AskForRgba(iPng);
    ioDecoding.rowsToInflate = layout.rows;
    png_set_read_user_transform_fn(iPng, OnRowInflated);
    png_read_update_info(iPng, iInfo);
    if (png_get_rowbytes(iPng, iInfo) != static_cast<std::size_t>(image.width) * KryDecodedImage::kChannels) {
        image.Refuse("the layout cannot become RGBA");
        return false;
    }
    ioDecoding.rows = image.RowsFromTop();
    if (!ioDecoding.rows)
        return false;
    png_read_image(iPng, ioDecoding.rows.get());
    ioDecoding.endOfTheRows = std::string_view::npos; // the image data is done with: what follows is not inflated
    png_read_end(iPng, nullptr);
    return true;
}

} // namespace

KryDecodedImage KryDecodePng(std::string_view iFile) {
    PngDecoding decoding;
    decoding.file = iFile;
    if (!HasWholeChunks(decoding))
        return KryDecodedImage::Refused(std::move(decoding.image.refusal), decoding.image.isAdvised);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return KryDecodedImage::Refused("the PNG decoder cannot start");
    }
    png_set_read_fn(png, &decoding, ReadPngBytes);
    // The sums of the chunks that it may not skip are checked already.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_NO_CHANGE);
    const bool decoded = RunDecoder(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    KryPictureWork::OfThisThread() += {.bytesRead = decoding.position,
                                       .codesCountedBeforehand = decoding.codesCountedBeforehand,
                                       .rowsDecoded = decoding.rowsInflated};
    if (!decoded)
        return KryDecodedImage::Refused(std::move(decoding.image.refusal), decoding.image.isAdvised);
    return std::move(decoding.image);
}
