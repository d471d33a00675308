#pragma once

#include "platform/pixkit/KryPixelImage.h"
#include "platform/syskit/KryUnicodeString.h"

#include <map>

/// The images that shaders and materials know by name: files, by their path, and generated ones.
/// It belongs to the viewer's thread.
class KryPixelImageManager {
public:
    static KryPixelImageManager& GetInstance();

    /// A blank image, which takes the name from any other.
    QoUnknownPtr<KryPixelImage> Generate(const KryUnicodeString& iName, int iWidth, int iHeight,
                                         KryPixelFormat iFormat);
    void Register(const KryUnicodeString& iName, QoUnknownPtr<KryPixelImage> iImage);
    /// Null for an unknown name.
    QoUnknownPtr<KryPixelImage> Find(const KryUnicodeString& iName) const;
    void Remove(const KryUnicodeString& iName) { m_images.erase(iName); }

private:
    KryPixelImageManager() = default;

    std::map<KryUnicodeString, QoUnknownPtr<KryPixelImage>> m_images;
};
