#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

/// Textures from PNG, JPEG and BMP files, known by their content.
class KryTexturePixelImage {
public:
    /// The image in RGBA; null for an empty path, which names no file. Null with a report that names the file and
    /// says what to do when it is missing or may not be read, larger than its format takes for the largest picture,
    /// no such picture, a damaged one, one with a side above 16384 pixels or one too large for the memory. A file is
    /// reported once, until its content changes. Nothing is thrown.
    /// A file is read once, and its image is shared by all who ask for the same path.
    static QoUnknownPtr<KryPixelImage> GetImage(const KryUnicodeString& iPath);
    /// As GetImage, but read anew and not kept.
    static QoUnknownPtr<KryPixelImage> ReadImage(const KryUnicodeString& iPath);
};
