#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

/// Textures from PNG, JPEG and HDR files.
class KryTexturePixelImage {
public:
    /// The image in RGBA; null when the file is missing or is no such image.
    /// A file is read once, and its image is shared by all who ask for the same path.
    static QoUnknownPtr<KryPixelImage> GetImage(const KryUnicodeString& iPath);
    /// As GetImage, but read anew and not kept.
    static QoUnknownPtr<KryPixelImage> ReadImage(const KryUnicodeString& iPath);
};
