#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/syskit/KryFiles.h"

#include <stb/stb_image.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

/// More than any of the formats can pack. The decoders believe a header, and fill up what the file then lacks.
constexpr double kMostPixelsPerByte = 10000.0;

/// @{
/// The HDR decoder never leaves a row in which the file ends. These are runs enough to complete the longest row.
constexpr std::size_t kHdrPaddingLength = 4096;
constexpr char kHdrLongestRun = '\xFF';
/// @}

struct PixelsDeleter {
    void operator()(stbi_uc* iPixels) const { stbi_image_free(iPixels); }
};
using Pixels = std::unique_ptr<stbi_uc, PixelsDeleter>;

/// The PNG decoder makes room for a chunk, however long, before it finds that the file lacks it.
bool HasOverlongPngChunk(std::string_view iFile) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kFieldSize = 4;
    constexpr std::size_t kChunkOverhead = 3 * kFieldSize; // length, type and checksum
    if (!iFile.starts_with(kSignature))
        return false;
    for (std::size_t chunk = kSignature.size(); chunk + 2 * kFieldSize <= iFile.size();) {
        if (iFile.substr(chunk + kFieldSize, kFieldSize) == "IEND")
            return false;
        std::size_t length = 0;
        for (const unsigned char byte : iFile.substr(chunk, kFieldSize))
            length = length << CHAR_BIT | byte;
        if (length > iFile.size())
            return true;
        chunk += length + kChunkOverhead;
    }
    return false;
}

/// RGBA, the bottom row first; null for a file that is no image.
Pixels Decode(std::string iFile, int& oWidth, int& oHeight) {
    const auto bytes = [&] { return reinterpret_cast<const stbi_uc*>(iFile.data()); };
    const auto size = [&] { return static_cast<int>(iFile.size()); };
    if (HasOverlongPngChunk(iFile) || !stbi_info_from_memory(bytes(), size(), &oWidth, &oHeight, nullptr) ||
        std::abs(static_cast<double>(oWidth) * oHeight) > kMostPixelsPerByte * size())
        return {};
    if (stbi_is_hdr_from_memory(bytes(), size()))
        iFile.append(kHdrPaddingLength, kHdrLongestRun);

    stbi_set_flip_vertically_on_load_thread(1);
    Pixels pixels(stbi_load_from_memory(bytes(), size(), &oWidth, &oHeight, nullptr, STBI_rgb_alpha));
    stbi_set_flip_vertically_on_load_thread(0);
    return pixels;
}

} // namespace

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::ReadImage(const KryUnicodeString& iPath) {
    int width = 0;
    int height = 0;
    const Pixels pixels = Decode(KryReadFile(iPath, kMaxFileSize).value_or(""), width, height);
    if (!pixels)
        return {};

    QoUnknownPtr<KryPixelImage> image = KryPixelImage::Create(width, height, KryPixelFormat::Rgba);
    image->SetPixels({pixels.get(), image->GetPixels().size()});
    return image;
}

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::GetImage(const KryUnicodeString& iPath) {
    KryPixelImageManager& manager = KryPixelImageManager::GetInstance();
    if (QoUnknownPtr<KryPixelImage> known = manager.Find(iPath))
        return known;

    QoUnknownPtr<KryPixelImage> image = ReadImage(iPath);
    if (image)
        manager.Register(iPath, image);
    return image;
}
