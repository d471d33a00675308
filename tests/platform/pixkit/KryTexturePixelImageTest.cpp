#include "platform/pixkit/KryTexturePixelImage.h"

#include "support/Mutations.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

namespace {

/// One pixel wide: red above blue.
constexpr char kPng[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                        "\x00\x02\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
                        "\xf8\xcf\x00\x02\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44"
                        "\xae\x42\x60\x82";

TEST(TextureImage, IsReadOnceInRgbaWithTheBottomRowFirst) {
    const std::filesystem::path path = WriteTestFile("flag.png", std::string(kPng, sizeof kPng - 1));

    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::GetImage(path.string());

    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 1);
    EXPECT_EQ(image->GetHeight(), 2);
    EXPECT_EQ(std::vector<int>(image->GetPixels().begin(), image->GetPixels().end()),
              (std::vector<int>{0, 0, 255, 255, 255, 0, 0, 255}));

    std::filesystem::remove(path);
    EXPECT_EQ(KryTexturePixelImage::GetImage(path.string()).Get(), image.Get());
}

TEST(TextureImage, IsNullForAMissingOrBrokenFile) {
    EXPECT_FALSE(KryTexturePixelImage::GetImage(""));
    EXPECT_FALSE(KryTexturePixelImage::GetImage(WriteTestFile("cut.png", std::string(kPng, sizeof kPng / 2)).string()));
}

TEST(TextureImage, ThatIsDamagedTakesNeitherEndlessTimeNorMemory) {
    const auto read = [](const std::string& iContent) {
        return KryTexturePixelImage::ReadImage(WriteTestFile("picture", iContent).string());
    };
    const std::filesystem::path ambiances = SourceDirectory() / "resources/graphic/ambiences";
    const std::pair<std::string, int> samples[] = {
        {std::string(kPng, sizeof kPng - 1), 200},
        {ReadWholeFile(ambiances / "hangar_refl_HDR.hdr"), 100},
        {ReadWholeFile(ambiances / "LA_Downtown_Afternoon_Fishing_B_8k.jpg"), 30}};
    for (const auto& [sound, count] : samples) {
        ASSERT_TRUE(read(sound));
        ForEachDamagedCopy(sound, count, read);
    }
    EXPECT_FALSE(read("P5 9000 9000 255\n"));
}

} // namespace
