#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryUnicodeString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <set>
#include <utility>

namespace {

constexpr std::uint64_t kMostPixelsASide = KryDecodedImage::kMostPixelsASide;
constexpr std::uint64_t kMostPixels = kMostPixelsASide * kMostPixelsASide;

/// @{
/// What each format takes at most for the largest picture that is read, before what a file holds beside its pixels.
/// A bitmap of 32 bits a pixel, with the largest of its headers and of its palettes.
constexpr std::uint64_t kMostBmpPictureBytes = 14 + 124 + 256 * 4 + kMostPixels * 4;
/// A PNG of 16 bits in each of four channels, interlaced, so that each row of each of its passes has a filter byte,
/// stored without compression: deflate's blocks add 5 bytes to each 65,535 and chunks 12 to each, of 8 KiB at least.
constexpr std::uint64_t kMostPngRowBytes = kMostPixels * 8 + 2 * kMostPixelsASide;
constexpr std::uint64_t kMostPngPictureBytes = kMostPngRowBytes + kMostPngRowBytes / 256;
/// A JPEG of four components at two bytes a sample, far more than the finest quality makes of a photo's grain.
constexpr std::uint64_t kMostJpegPictureBytes = kMostPixels * 4 * 2;
/// @}
/// What a file may hold beside its picture: colour profiles, text, thumbnails, and what a camera appends to a photo.
constexpr std::uint64_t kMostBytesBesideThePicture = 64 * 1024 * 1024;

/// The decoders, known by the first bytes of their files: a name may lie.
struct Format {
    std::string_view signature;
    const char* name;
    std::uint64_t mostBytes;
    KryDecodedImage (*decode)(std::string_view);
};
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", "PNG", kMostPngPictureBytes + kMostBytesBesideThePicture, KryDecodePng},
    {"\xFF\xD8\xFF", "JPEG", kMostJpegPictureBytes + kMostBytesBesideThePicture, KryDecodeJpeg},
    {"BM", "bitmap", kMostBmpPictureBytes + kMostBytesBesideThePicture, KryDecodeBmp},
};
constexpr std::size_t kLongestSignature = 8;

const Format* FormatOf(std::string_view iStart) {
    for (const Format& format : kFormats) {
        if (iStart.starts_with(format.signature))
            return &format;
    }
    return nullptr;
}

/// Why a file that the system keeps from being read is not read, and what to do about it.
const char* RefusalOf(KryFileTrouble iTrouble) {
    switch (iTrouble) {
    case KryFileTrouble::Missing:
        return "there is no such file: check the name and the folder, or put the picture there";
    case KryFileTrouble::NotAFile:
        return "it is not a regular file: name a picture file, not a folder or a device";
    case KryFileTrouble::NotPermitted:
        return "it may not be read: allow the user who runs the program to read it and to open its folders";
    case KryFileTrouble::None:
        break;
    }
    return "";
}
constexpr const char* kUnreadable =
    "it cannot be read: check the disk or the network drive that holds it, or copy the picture there again";

/// What the user can do about a file that is refused for a reason that does not say so itself.
std::string_view AdviceOn(const std::string& iRefusal) {
    if (iRefusal == KryDecodedImage::kNoMemory)
        return ": close other programs, or make the picture smaller";
    return "; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it";
}

std::atomic<KryPictureRefusalHandler> gRefusalHandler = nullptr;

/// As a failed check; the path, and any word of the file that a decoder quotes, may hold bytes that a terminal would
/// obey.
void Report(const KryUnicodeString& iPath, const std::string& iReason) {
    QO_REPORT(KryEscapeControls("Image not read: " + iPath.Utf8() + ": " + iReason).c_str());
}

/// Tells why a file is not read, and what to do about it: to the refusal handler, which counts what it hears again,
/// or else once as a failed check. The same file is the same path with the same content, so that a file that is
/// written anew, mended or not, is reported again; where the content is not read, what was seen of it stands for it.
void ReportRefusal(const KryUnicodeString& iPath, std::string_view iFile, const std::string& iRefusal,
                   bool iIsAdvised) {
    std::string reason = iRefusal;
    if (!iIsAdvised)
        reason += AdviceOn(iRefusal);
    // A file's fault is the user's, not the program's: it is a failed check only where nobody tells the user.
    if (const KryPictureRefusalHandler handler = gRefusalHandler) {
        handler(iPath, reason);
        return;
    }
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::size_t>> reported;
    {
        const std::scoped_lock lock(mutex);
        if (!reported.emplace(iPath.Utf8(), std::hash<std::string_view>{}(iFile)).second)
            return;
    }
    Report(iPath, reason);
}

/// The whole file, if it may be a picture; nothing, after a report, otherwise.
std::optional<std::string> ReadPictureFile(const KryUnicodeString& iPath, const Format*& oFormat) {
    std::uintmax_t size = 0;
    if (const KryFileTrouble trouble = KryCheckReadableFile(iPath, size); trouble != KryFileTrouble::None) {
        ReportRefusal(iPath, RefusalOf(trouble), RefusalOf(trouble), true);
        return std::nullopt;
    }
    const std::optional<std::string> start = KryReadFileStart(iPath, kLongestSignature);
    if (!start) {
        ReportRefusal(iPath, kUnreadable, kUnreadable, true);
        return std::nullopt;
    }
    const std::string seen = *start + ' ' + std::to_string(size);
    oFormat = FormatOf(*start);
    if (!oFormat) {
        ReportRefusal(iPath, seen, "it is no PNG, JPEG or BMP picture", false);
        return std::nullopt;
    }
    if (size > oFormat->mostBytes) {
        ReportRefusal(iPath, seen,
                      "its " + std::to_string(size) + " bytes are more than any " + oFormat->name + " of " +
                          std::to_string(kMostPixelsASide) + " x " + std::to_string(kMostPixelsASide) + " pixels takes",
                      false);
        return std::nullopt;
    }
    std::optional<std::string> file = KryReadFile(iPath, static_cast<std::size_t>(oFormat->mostBytes));
    if (!file)
        ReportRefusal(iPath, seen, kUnreadable, true);
    return file;
}

QoUnknownPtr<KryPixelImage> Read(const KryUnicodeString& iPath) {
    if (iPath.IsEmpty()) // a search that found nothing: where it looked is not the user's mistake
        return {};
    const Format* format = nullptr;
    const std::optional<std::string> file = ReadPictureFile(iPath, format);
    if (!file)
        return {};
    KryDecodedImage decoded = format->decode(*file);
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
            const std::string reason = KryDecodedImage::kNoMemory + std::string(AdviceOn(KryDecodedImage::kNoMemory));
            if (const KryPictureRefusalHandler handler = gRefusalHandler)
                handler(iPath, reason);
            else
                Report(iPath, reason);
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

KryPictureRefusalHandler KryTexturePixelImage::SetRefusalHandler(KryPictureRefusalHandler iHandler) {
    return gRefusalHandler.exchange(iHandler);
}
