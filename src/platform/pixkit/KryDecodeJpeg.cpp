#include "platform/pixkit/KryPictureDecoders.h"

#include <turbojpeg.h>

#include <algorithm>
#include <memory>

namespace {

struct DecoderDeleter {
    void operator()(void* iDecoder) const { tjDestroy(iDecoder); }
};
using Decoder = std::unique_ptr<void, DecoderDeleter>;

/// A file that the decoder would have to guess at, such as one that ends early, is refused; so is a progressive
/// file with more scans than any encoder writes, which would take endless time.
constexpr int kDecodingFlags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

/// While a progressive file is read, every coefficient of each component is kept: two bytes a pixel of each.
constexpr double kCoefficientBytes = 2.0;

/// What the decoder takes a pixel: its RGBA result, and for a progressive file the coefficients of the components
/// that its frame header declares. Damaged headers count as sequential: the decoder refuses them anyway.
double BytesPerPixel(std::string_view iFile) {
    double bytes = KryDecodedImage::kChannels;
    // Segments after the start of image: a marker, its length (which counts itself), its content.
    for (std::size_t position = 2; position + 4 <= iFile.size();) {
        if (static_cast<unsigned char>(iFile[position]) != 0xFF)
            break;
        const auto marker = static_cast<unsigned char>(iFile[position + 1]);
        if (marker == 0xFF) { // a fill byte
            ++position;
            continue;
        }
        const std::size_t length =
            static_cast<unsigned char>(iFile[position + 2]) << 8 | static_cast<unsigned char>(iFile[position + 3]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            const bool isProgressive = (marker & 0x03) == 0x02;
            const std::size_t componentsField = position + 9;
            if (isProgressive && componentsField < iFile.size())
                bytes += kCoefficientBytes * static_cast<unsigned char>(iFile[componentsField]);
            break;
        }
        if (marker == 0xDA || marker == 0xD9) // the scans start, or the image ends, without a frame
            break;
        position += 2 + length;
    }
    return bytes;
}

} // namespace

KryDecodedImage KryDecodeJpeg(std::string_view iFile) {
    const Decoder decoder(tjInitDecompress());
    if (!decoder)
        return KryDecodedImage::Refused("the JPEG decoder cannot start");
    const auto* const bytes = reinterpret_cast<const unsigned char*>(iFile.data());
    const auto size = static_cast<unsigned long>(iFile.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder.get(), bytes, size, &width, &height, &subsampling, &colorspace) != 0)
        return KryDecodedImage::Refused(tjGetErrorStr2(decoder.get()));

    KryDecodedImage image;
    if (!image.Admits(std::max(width, 0), std::max(height, 0), iFile.size(), BytesPerPixel(iFile)) ||
        !image.Allocate(std::max(width, 0), std::max(height, 0), iFile.size()))
        return KryDecodedImage::Refused(image.refusal, image.isAdvised);
    if (tjDecompress2(decoder.get(), bytes, size, image.pixels.get(), width, 0, height, TJPF_RGBA, kDecodingFlags) != 0)
        return KryDecodedImage::Refused(tjGetErrorStr2(decoder.get()));
    return image;
}
