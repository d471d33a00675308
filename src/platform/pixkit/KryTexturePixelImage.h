#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

/// Learns of each picture file that is refused, instead of the report, so that the user can be told in words.
/// @param iReason why, and what to do about it, such as "it is no PNG, JPEG or BMP picture; save it again as a PNG, a
/// JPEG or an uncompressed bitmap, or replace it", quoting the file's words as they stand
using KryPictureRefusalHandler = void (*)(const KryUnicodeString& iPath, const KryUnicodeString& iReason);

/// Textures from PNG, JPEG and BMP files, known by their content.
class KryTexturePixelImage {
public:
    /// The image in RGBA; null for an empty path, which names no file. Null, told to the refusal handler or, where
    /// none is set, with a report that names the file and says what to do, when it is missing or may not be read,
    /// larger than its format takes for the largest picture, no such picture, a damaged one, one with a side above
    /// 16384 pixels or one too large for the memory. The handler hears of each refusal; a file is reported once, until
    /// its content changes. Nothing is thrown.
    /// A file is read once, and its image is shared by all who ask for the same path.
    static QoUnknownPtr<KryPixelImage> GetImage(const KryUnicodeString& iPath);
    /// As GetImage, but read anew and not kept.
    static QoUnknownPtr<KryPixelImage> ReadImage(const KryUnicodeString& iPath);

    /// Any thread may read pictures meanwhile. Answers the handler that it replaces; null stands for none.
    static KryPictureRefusalHandler SetRefusalHandler(KryPictureRefusalHandler iHandler);
};
