#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPictureWork.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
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
/// @{
/// What a picture may take before its data is seen to hold it: what a file refused once the decoder has filled its
/// rows may cost beyond the file itself. The picture's memory is touched only as its rows arrive, so that a stream
/// that ends early costs the rows that it holds, a few times its size for a photo, but a thousand times for repeats of
/// one byte. The data of a picture larger than this is inflated once beforehand, which such repeats make quick.
constexpr std::uint64_t kLargePictureBytes = 64 * 1024 * 1024;
constexpr std::uint64_t kMostPictureBytesPerCompressedByte = 16;
/// @}

/// All that outlives an error of the decoder, which leaves by a long jump: nothing in the jumping frame may need
/// destroying or hold a value that it changed after the jump was set.
struct PngDecoding {
    std::string_view file;
    std::size_t position = 0;
    /// How many rows of the file, across its passes, are still to be inflated, and how many have been.
    std::uint64_t rowsToInflate = 0;
    std::uint64_t rowsInflated = 0;
    /// What the data was inflated to before the picture was allocated.
    std::uint64_t bytesInflatedBeforehand = 0;
    /// Where the decoder must stop reading while it finishes the image data, once every row has been inflated.
    std::size_t endOfTheRows = std::string_view::npos;
    /// Whether it was stopped there, with every row in the image.
    bool isStoppedAfterTheRows = false;
    KryDecodedImage image;
    std::unique_ptr<std::uint8_t*[]> rows;
};

std::uint64_t BigEndianField(std::string_view iFile, std::size_t iOffset) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(iFile[iOffset + byte]);
    return value;
}

/// Calls iTake with the content of each image data chunk that the decoder reads, in order and as far as the file has
/// it, while iTake answers true. The decoder reads the first run of them only.
template <typename Take>
void ForEachImageDataChunk(std::string_view iFile, Take&& iTake) {
    bool isInTheRun = false;
    for (std::size_t position = kSignatureSize; iFile.size() - position >= kChunkLengthAndType;) {
        const std::uint64_t length = BigEndianField(iFile, position);
        const std::string_view type = iFile.substr(position + 4, 4);
        const std::uint64_t rest = iFile.size() - position - kChunkLengthAndType;
        if (type == "IDAT") {
            isInTheRun = true;
            if (!iTake(iFile.substr(position + kChunkLengthAndType, static_cast<std::size_t>(std::min(length, rest)))))
                return;
        } else if (isInTheRun || type == "IEND") {
            return;
        }
        if (length + kChunkCrc > rest)
            return;
        position += kChunkLengthAndType + static_cast<std::size_t>(length) + kChunkCrc;
    }
}

/// What the image data of the file inflates to, as far as it goes, and no further than iEnough: less when its stream
/// ends, is damaged or runs out first.
std::uint64_t InflatedBytes(std::string_view iFile, std::uint64_t iEnough) {
    z_stream stream{};
    // As the decoder does: the window that the stream's header gives, and no larger.
    if (inflateInit2(&stream, 0) != Z_OK)
        return 0;
    std::array<Bytef, 32 * 1024> scratch{};
    int status = Z_OK;
    ForEachImageDataChunk(iFile, [&](std::string_view iData) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(iData.data()));
        stream.avail_in = static_cast<uInt>(iData.size());
        while (status == Z_OK && stream.total_out < iEnough && (stream.avail_in > 0 || stream.avail_out == 0)) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            status = inflate(&stream, Z_NO_FLUSH);
        }
        return status == Z_OK && stream.total_out < iEnough;
    });
    const std::uint64_t inflated = stream.total_out;
    inflateEnd(&stream);
    return inflated;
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
/// than deflate could make of the data is refused at once. The data of a picture far larger than itself is inflated
/// once, without keeping it, so that a file whose data ends before its last row is refused before the picture is
/// allocated, rather than once the decoder has filled its rows.
bool HoldsItsPixels(std::uint64_t iPictureBytes, const StoredLayout& iLayout, PngDecoding& ioDecoding) {
    std::uint64_t compressedBytes = 0;
    ForEachImageDataChunk(ioDecoding.file, [&](std::string_view iData) {
        compressedBytes += iData.size();
        return true;
    });
    if (static_cast<double>(iLayout.bytes) > kMostInflation * (static_cast<double>(compressedBytes) + 1.0)) {
        ioDecoding.image.Refuse("the picture declares more pixels than its compressed data can hold");
        return false;
    }
    if (iPictureBytes <= kLargePictureBytes + kMostPictureBytesPerCompressedByte * compressedBytes)
        return true;
    const std::uint64_t inflated = InflatedBytes(ioDecoding.file, iLayout.bytes);
    ioDecoding.bytesInflatedBeforehand = inflated;
    if (inflated >= iLayout.bytes)
        return true;
    ioDecoding.image.RefuseAs([&] {
        return "the picture's compressed data ends after " + std::to_string(inflated) + " bytes of the " +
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
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return KryDecodedImage::Refused("the PNG decoder cannot start");
    }
    png_set_read_fn(png, &decoding, ReadPngBytes);
    const bool decoded = RunDecoder(png, info, decoding);
    png_destroy_read_struct(&png, &info, nullptr);
    KryPictureWork::OfThisThread() += {.bytesRead = decoding.position,
                                       .bytesInflatedBeforehand = decoding.bytesInflatedBeforehand,
                                       .rowsDecoded = decoding.rowsInflated};
    if (!decoded)
        return KryDecodedImage::Refused(std::move(decoding.image.refusal), decoding.image.isAdvised);
    return std::move(decoding.image);
}
