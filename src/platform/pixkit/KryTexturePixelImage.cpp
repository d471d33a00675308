#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryUnicodeString.h"

#include <functional>
#include <mutex>
#include <new>
#include <set>
#include <utility>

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

/// What the user can do about a file that is refused for a reason that does not say so itself.
std::string_view AdviceOn(const std::string& iRefusal) {
    if (iRefusal == KryDecodedImage::kNoMemory)
        return ": close other programs, or make the picture smaller";
    return "; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it";
}

/// Tells once why a file is not read, and what to do about it. The same file is the same path with the same content,
/// so that a file that is written anew, mended or not, is told of again.
void ReportRefusal(const KryUnicodeString& iPath, std::string_view iFile, const std::string& iRefusal,
                   bool iIsAdvised) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::size_t>> reported;
    std::string path = iPath.Utf8();
    {
        const std::scoped_lock lock(mutex);
        if (!reported.emplace(path, std::hash<std::string_view>{}(iFile)).second)
            return;
    }
    std::string report = "Image not read: " + path + ": " + iRefusal;
    if (!iIsAdvised)
        report += AdviceOn(iRefusal);
    // The path, and any word of the file that a decoder quotes, may hold bytes that a terminal would obey.
    QO_REPORT(KryEscapeControls(report).c_str());
}

QoUnknownPtr<KryPixelImage> Read(const KryUnicodeString& iPath) {
    const std::optional<std::string> file = KryReadFile(iPath, kMaxFileSize);
    if (!file)
        return {};
    KryDecodedImage decoded = Decode(*file);
    if (!decoded.pixels || !decoded.refusal.empty()) {
        if (decoded.refusal.empty())
            ReportRefusal(iPath, *file, KryDecodedImage::kNoMemory, false);
        else
            ReportRefusal(iPath, *file, decoded.refusal, decoded.isAdvised);
        return {};
    }
    return KryPixelImage::Adopt(decoded.width, decoded.height, KryPixelFormat::Rgba, std::move(decoded.pixels));
}

} // namespace

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::ReadImage(const KryUnicodeString& iPath) {
    try {
        return Read(iPath);
    } catch (const std::bad_alloc&) { // a file too large for the memory, or the report of a refusal
        try {
            QO_REPORT(KryEscapeControls("Image not read: " + iPath.Utf8() + ": " + KryDecodedImage::kNoMemory +
                                        std::string(AdviceOn(KryDecodedImage::kNoMemory)))
                          .c_str());
        } catch (const std::bad_alloc&) { // nothing more can be said
        }
        return {};
    }
}

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::GetImage(const KryUnicodeString& iPath) {
    KryPixelImageManager& manager = KryPixelImageManager::GetInstance();
    if (QoUnknownPtr<KryPixelImage> known = manager.Find(iPath))
        return known;

    QoUnknownPtr<KryPixelImage> image = ReadImage(iPath);
    try {
        if (image)
            manager.Register(iPath, image);
    } catch (const std::bad_alloc&) { // then it is read again when next asked for
    }
    return image;
}
