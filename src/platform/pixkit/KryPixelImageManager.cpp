/*
 * Keeps one map from names to images for the whole process, which Generate fills through Register.
 */
#include "platform/pixkit/KryPixelImageManager.h"

// Never destroyed: scenarios that are torn down at exit still remove their images.
KryPixelImageManager& KryPixelImageManager::GetInstance() {
    static auto* const instance = new KryPixelImageManager;
    return *instance;
}

QoUnknownPtr<KryPixelImage> KryPixelImageManager::Generate(const KryUnicodeString& iName, int iWidth, int iHeight,
                                                           KryPixelFormat iFormat) {
    QoUnknownPtr<KryPixelImage> image = KryPixelImage::Create(iWidth, iHeight, iFormat);
    Register(iName, image);
    return image;
}

void KryPixelImageManager::Register(const KryUnicodeString& iName, QoUnknownPtr<KryPixelImage> iImage) {
    // A new name gets an entry and a known one has its image replaced, so the last registered
    // wins.
    m_images[iName] = std::move(iImage);
}

QoUnknownPtr<KryPixelImage> KryPixelImageManager::Find(const KryUnicodeString& iName) const {
    // Looks up with find because operator[] would add a null entry for an unknown name.
    const auto found = m_images.find(iName);
    return found == m_images.end() ? QoUnknownPtr<KryPixelImage>() : found->second;
}
