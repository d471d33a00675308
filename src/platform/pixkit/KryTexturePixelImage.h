#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

/// Textures from PNG, JPEG and BMP files, known by their content.
class KryTexturePixelImage {
public:
    /// The image in RGBA; null when the file is missing, and null with a report that names the file when it is no such
    /// picture, a damaged one, one with a side above 16384 pixels or one too large for the memory. A file is reported
    /// once, until its content changes. Nothing is thrown.
    /// A file is read once, and its image is shared by all who ask for the same path.
    static QoUnknownPtr<KryPixelImage> GetImage(const KryUnicodeString& iPath);
    /// As GetImage, but read anew and not kept.
    static QoUnknownPtr<KryPixelImage> ReadImage(const KryUnicodeString& iPath);
};
