// A picture file, whatever its format: no image, reported once however often it is read, or an RGBA image whose pixels
// fill it, are the same at every read and cost no more than the reader allows.

#include "Harness.h"

#include "platform/pixkit/KryTexturePixelImage.h"

#include <algorithm>

void FuzzOneInput(FuzzInput iInput) {
    // No extension: the decoder goes by the content.
    const KryUnicodeString file = WriteScratchFile("picture", TextOf(iInput)).string();
    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(file);
    if (!image) {
        const long reports = FailedCheckCount();
        FUZZ_REQUIRE(!KryTexturePixelImage::ReadImage(file) && FailedCheckCount() == reports);
        return;
    }
    FUZZ_REQUIRE(image->GetWidth() > 0 && image->GetHeight() > 0);
    FUZZ_REQUIRE(image->GetWidth() <= 16384 && image->GetHeight() <= 16384);
    FUZZ_REQUIRE(image->GetPixels().size() <= std::max<std::size_t>(64 << 20, 64 * iInput.size()));
    FUZZ_REQUIRE(image->GetFormat() == KryPixelFormat::Rgba);
    FUZZ_REQUIRE(image->GetPixels().size() == std::size_t(image->GetWidth()) * std::size_t(image->GetHeight()) * 4);

    const QoUnknownPtr<KryPixelImage> again = KryTexturePixelImage::ReadImage(file);
    FUZZ_REQUIRE(again && again->GetWidth() == image->GetWidth() && again->GetHeight() == image->GetHeight());
    FUZZ_REQUIRE(std::ranges::equal(again->GetPixels(), image->GetPixels()));
}
