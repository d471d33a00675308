// A picture file, whatever its format: no image, reported once however often it is read, or an RGBA image whose pixels
// fill it, are the same at every read and are no more than its data can hold. Either way the reading does no more work
// than the reader allows, in what does not depend on the machine: the rows of one picture, a hundred scans and the one
// refused, and a hundred megabytes beyond what the picture takes.

#include "Harness.h"

#include "platform/pixkit/KryPictureWork.h"
#include "platform/pixkit/KryTexturePixelImage.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace {

/// The most pixels a byte of any format holds: a PNG of one bit a pixel, whose data deflate inflates 1,032 times.
constexpr std::size_t kMostPixelsPerByte = 8 * 1032;
/// What an arithmetic-coded JPEG, whose data does not show its size, may always take.
constexpr std::size_t kAlwaysAffordablePixels = 16 << 20;

/// @{
/// What a reading may take: beyond the picture, which a progressive JPEG holds up to twice over in its coefficients
/// while it reads them, a hundred megabytes; the rows of one picture of the largest side, an interlaced PNG's in fewer
/// than twice as many passes' rows; a hundred scans and the one that is refused.
constexpr double kMostMebibytesBeyondThePicture = 100.0;
constexpr double kPictureAndItsCoefficients = 3.0;
constexpr std::uint64_t kMostRows = 2 * 16384;
constexpr std::uint64_t kMostScans = 100 + 1;
/// @}

long StatusField(std::string_view iName) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(iName))
            return std::stol(line.substr(iName.size()));
    }
    return -1;
}

/// What reading the file costs: the work of the decoders on this thread, and the growth of the resident memory at its
/// peak.
struct CostOfReading {
    CostOfReading() {
        // Resets the peak to what is resident now; where that is not allowed, the peak counts from the peak before.
        std::ofstream("/proc/self/clear_refs") << "5";
        kibibytesBefore = std::max(StatusField("VmRSS:"), StatusField("VmHWM:"));
    }
    double Mebibytes() const { return double(StatusField("VmHWM:") - kibibytesBefore) / 1024; }
    std::uint64_t Rows() const { return KryPictureWork::OfThisThread().rowsDecoded - workBefore.rowsDecoded; }
    std::uint64_t Scans() const { return KryPictureWork::OfThisThread().scans - workBefore.scans; }

    long kibibytesBefore = 0;
    KryPictureWork workBefore = KryPictureWork::OfThisThread();
};

} // namespace

void FuzzOneInput(FuzzInput iInput) {
    // No extension: the decoder goes by the content.
    const KryUnicodeString file = WriteScratchFile("picture", TextOf(iInput)).string();
    const CostOfReading cost;
    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(file);
    const double pictureMebibytes = image ? double(image->GetPixels().size()) / (1 << 20) : 0.0;
    FUZZ_REQUIRE(cost.Rows() <= kMostRows);
    FUZZ_REQUIRE(cost.Scans() <= kMostScans);
    FUZZ_REQUIRE(cost.Mebibytes() <= kMostMebibytesBeyondThePicture + kPictureAndItsCoefficients * pictureMebibytes);
    if (!image) {
        const long reports = FailedCheckCount();
        FUZZ_REQUIRE(!KryTexturePixelImage::ReadImage(file) && FailedCheckCount() == reports);
        return;
    }
    FUZZ_REQUIRE(image->GetWidth() > 0 && image->GetHeight() > 0);
    FUZZ_REQUIRE(image->GetWidth() <= 16384 && image->GetHeight() <= 16384);
    const std::size_t pixels = std::size_t(image->GetWidth()) * std::size_t(image->GetHeight());
    FUZZ_REQUIRE(pixels <= std::max(kAlwaysAffordablePixels, kMostPixelsPerByte * (iInput.size() + 1)));
    FUZZ_REQUIRE(image->GetFormat() == KryPixelFormat::Rgba);
    FUZZ_REQUIRE(image->GetPixels().size() == pixels * 4);

    const QoUnknownPtr<KryPixelImage> again = KryTexturePixelImage::ReadImage(file);
    FUZZ_REQUIRE(again && again->GetWidth() == image->GetWidth() && again->GetHeight() == image->GetHeight());
    FUZZ_REQUIRE(std::ranges::equal(again->GetPixels(), image->GetPixels()));
}
