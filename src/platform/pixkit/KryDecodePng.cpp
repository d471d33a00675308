#include "platform/pixkit/KryPictureDecoders.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkLengthAndType = 8;
constexpr std::size_t kChunkCrc = 4;
/// The most that deflate makes of one byte: a match of 258 bytes in two bits. Also allowed once more for the end of
/// a stream.
constexpr double kMostInflation = 1032.0;
/// What the decoder may still read once the last row has been inflated: the end of the stream, its sum and the
/// chunks that close it, as a sound encoder writes them, with the piece of image data that the decoder reads at once.
/// It inflates whatever follows to the end of the stream, at up to 1032 bytes a byte; beyond this, the rest is
/// ignored, as it already ignores what a stream that ends holds after the image.
constexpr std::size_t kMostBytesAfterTheRows = 16 * 1024;

/// All that outlives an error of the decoder, which leaves by a long jump: nothing in the jumping frame may need
/// destroying or hold a value that it changed after the jump was set.
struct PngDecoding {
    std::string_view file;
    std::size_t position = 0;
    /// How many rows of the file, across its passes, are still to be inflated.
    std::uint64_t rowsToInflate = 0;
    /// Where the decoder must stop reading while it finishes the image data, once every row has been inflated.
    std::size_t endOfTheRows = std::string_view::npos;
    /// Whether it was stopped there, with every row in the image.
    bool isStoppedAfterTheRows = false;
    KryDecodedImage image;
    std::unique_ptr<png_bytep[]> rows;
};

std::uint64_t BigEndianField(std::string_view iFile, std::size_t iOffset) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(iFile[iOffset + byte]);
    return value;
}

/// The compressed pixels that the file really holds: the length of its image data chunks, as far as it has them.
std::uint64_t CompressedPixelBytes(std::string_view iFile) {
    std::uint64_t total = 0;
    for (std::size_t position = kSignatureSize; iFile.size() - position >= kChunkLengthAndType;) {
        const std::uint64_t length = BigEndianField(iFile, position);
        const std::string_view type = iFile.substr(position + 4, 4);
        const std::uint64_t rest = iFile.size() - position - kChunkLengthAndType;
        if (type == "IDAT")
            total += std::min(length, rest);
        if (type == "IEND" || length + kChunkCrc > rest)
            break;
        position += kChunkLengthAndType + static_cast<std::size_t>(length) + kChunkCrc;
    }
    return total;
}

/// Sets the refusal without throwing.
void Refuse(KryDecodedImage& ioImage, const char* iReason) noexcept {
    try {
        ioImage.refusal = iReason;
    } catch (const std::bad_alloc&) { // the shorter text needs no memory
        ioImage.refusal = KryDecodedImage::kNoMemory;
    }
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
    Refuse(decoding.image, iMessage);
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
    if (decoding.rowsToInflate > 0 && --decoding.rowsToInflate == 0)
        decoding.endOfTheRows = decoding.position + kMostBytesAfterTheRows;
}

/// The rows that the file holds: an interlaced one has them in seven passes, of which those without a pixel are
/// left out.
std::uint64_t StoredRows(png_structp iPng, png_infop iInfo) {
    const png_uint_32 width = png_get_image_width(iPng, iInfo);
    const png_uint_32 height = png_get_image_height(iPng, iInfo);
    if (png_get_interlace_type(iPng, iInfo) == PNG_INTERLACE_NONE)
        return height;
    std::uint64_t rows = 0;
    for (int pass = 0; pass < 7; ++pass) {
        if (PNG_PASS_COLS(width, pass) > 0)
            rows += PNG_PASS_ROWS(height, pass);
    }
    return rows;
}

/// Whether the file's compressed data could inflate to every pixel that its header declares, as stored.
bool HoldsItsPixels(png_structp iPng, png_infop iInfo, PngDecoding& ioDecoding) {
    const double storedBytes = static_cast<double>(png_get_image_width(iPng, iInfo)) *
                               static_cast<double>(png_get_image_height(iPng, iInfo)) * png_get_bit_depth(iPng, iInfo) *
                               png_get_channels(iPng, iInfo) / 8.0;
    if (storedBytes <= kMostInflation * (static_cast<double>(CompressedPixelBytes(ioDecoding.file)) + 1.0))
        return true;
    Refuse(ioDecoding.image, "the picture declares more pixels than its compressed data can hold");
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
    if (!image.Admits(width, height, ioDecoding.file.size()) || !HoldsItsPixels(iPng, iInfo, ioDecoding) ||
        !image.Allocate(width, height, ioDecoding.file.size()))
        return false;
    AskForRgba(iPng);
    ioDecoding.rowsToInflate = StoredRows(iPng, iInfo);
    png_set_read_user_transform_fn(iPng, OnRowInflated);
    png_read_update_info(iPng, iInfo);
    if (png_get_rowbytes(iPng, iInfo) != static_cast<std::size_t>(image.width) * KryDecodedImage::kChannels) {
        Refuse(image, "the layout cannot become RGBA");
        return false;
    }
    ioDecoding.rows.reset(new (std::nothrow) png_bytep[static_cast<std::size_t>(image.height)]);
    if (!ioDecoding.rows) {
        Refuse(image, KryDecodedImage::kNoMemory);
        return false;
    }
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.height); ++row)
        ioDecoding.rows[row] = image.RowFromTop(row);
    png_read_image(iPng, ioDecoding.rows.get());
    ioDecoding.endOfTheRows = std::string_view::npos; // the image data is done with: what follows is not inflated
    png_read_end(iPng, nullptr);
    return true;
}

} // namespace

KryDecodedImage KryDecodePng(std::string_view iFile) {
    PngDecoding decoding;
    decoding.file = iFile;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return KryDecodedImage::Refused("the PNG decoder cannot start");
    }
    png_set_read_fn(png, &decoding, ReadPngBytes);
    const bool decoded = RunDecoder(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!decoded)
        return KryDecodedImage::Refused(std::move(decoding.image.refusal), decoding.image.isAdvised);
    return std::move(decoding.image);
}
