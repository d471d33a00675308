#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/syskit/KryFiles.h"

namespace {

constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

/// The decoders, known by the first bytes of their files: a name may lie.
struct Format {
    std::string_view signature;
    KryDecodedImage (*decode)(std::string_view);
};
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", KryDecodePng},
    {"\xFF\xD8\xFF", KryDecodeJpeg},
    {"BM", KryDecodeBmp},
};

KryDecodedImage Decode(std::string_view iFile) {
    for (const auto& [signature, decode] : kFormats) {
        if (iFile.starts_with(signature))
            return decode(iFile);
    }
    return KryDecodedImage::Refused("it is no PNG, JPEG or BMP picture");
}

} // namespace

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::ReadImage(const KryUnicodeString& iPath) {
    const std::optional<std::string> file = KryReadFile(iPath, kMaxFileSize);
    if (!file)
        return {};
    const KryDecodedImage decoded = Decode(*file);
    if (!decoded.refusal.empty()) {
        QO_REPORT(("Image not read: " + iPath.Utf8() + ": " + decoded.refusal).c_str());
        return {};
    }

    QoUnknownPtr<KryPixelImage> image = KryPixelImage::Create(decoded.width, decoded.height, KryPixelFormat::Rgba);
    image->SetPixels(decoded.pixels);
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
