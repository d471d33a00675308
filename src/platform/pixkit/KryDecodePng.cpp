#include "platform/pixkit/KryPictureDecoders.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

/// All that outlives an error of the decoder, which leaves by a long jump: nothing in the jumping frame may need
/// destroying or hold a value that it changed after the jump was set.
struct PngDecoding {
    std::string_view file;
    std::size_t position = 0;
    KryDecodedImage image;
    std::vector<png_bytep> rows;
};

void ReadPngBytes(png_structp iPng, png_bytep oBytes, std::size_t iCount) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_io_ptr(iPng));
    if (decoding.file.size() - decoding.position < iCount)
        png_error(iPng, "the file ends early");
    std::memcpy(oBytes, decoding.file.data() + decoding.position, iCount);
    decoding.position += iCount;
}

void OnPngError(png_structp iPng, png_const_charp iMessage) {
    auto& decoding = *static_cast<PngDecoding*>(png_get_error_ptr(iPng));
    decoding.image.refusal = iMessage;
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

bool RunDecoder(png_structp iPng, png_infop iInfo, PngDecoding& ioDecoding) {
    if (setjmp(png_jmpbuf(iPng)))
        return false;
    png_read_info(iPng, iInfo);
    KryDecodedImage& image = ioDecoding.image;
    if (!image.Allocate(png_get_image_width(iPng, iInfo), png_get_image_height(iPng, iInfo), ioDecoding.file.size()))
        return false;
    AskForRgba(iPng);
    png_read_update_info(iPng, iInfo);
    if (png_get_rowbytes(iPng, iInfo) != static_cast<std::size_t>(image.width) * KryDecodedImage::kChannels) {
        image.refusal = "the layout cannot become RGBA";
        return false;
    }
    ioDecoding.rows.resize(static_cast<std::size_t>(image.height));
    for (std::size_t row = 0; row < ioDecoding.rows.size(); ++row)
        ioDecoding.rows[row] = image.RowFromTop(row);
    png_read_image(iPng, ioDecoding.rows.data());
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
        return KryDecodedImage::Refused(decoding.image.refusal);
    return std::move(decoding.image);
}
