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
    if (!image.Allocate(std::max(width, 0), std::max(height, 0), iFile.size()))
        return KryDecodedImage::Refused(image.refusal);
    if (tjDecompress2(decoder.get(), bytes, size, image.pixels.data(), width, 0, height, TJPF_RGBA, kDecodingFlags) !=
        0)
        return KryDecodedImage::Refused(tjGetErrorStr2(decoder.get()));
    return image;
}
