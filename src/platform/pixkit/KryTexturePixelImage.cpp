#include "platform/pixkit/KryTexturePixelImage.h"

#include <stb/stb_image.h>

#include <memory>

#include "platform/pixkit/KryPixelImageManager.h"

QoUnknownPtr<KryPixelImage> KryTexturePixelImage::ReadImage(const KryUnicodeString& iPath) {
    int width = 0;
    int height = 0;
    stbi_set_flip_vertically_on_load_thread(1);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(iPath.ConvertToChar(), &width, &height, nullptr, STBI_rgb_alpha), &stbi_image_free);
    stbi_set_flip_vertically_on_load_thread(0);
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
