#include "platform/pixkit/KryTexturePixelImage.h"

#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Pictures.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

/// One pixel wide: red above blue.
constexpr char kPng[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                        "\x00\x02\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
                        "\xf8\xcf\x00\x02\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44"
                        "\xae\x42\x60\x82";

std::string BigEndian(std::uint32_t iValue) {
    return {static_cast<char>(iValue >> 24), static_cast<char>(iValue >> 16 & 0xFF),
            static_cast<char>(iValue >> 8 & 0xFF), static_cast<char>(iValue & 0xFF)};
}

std::string PngChunk(const std::string& iType, const std::string& iData) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : iType + iData) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return BigEndian(static_cast<std::uint32_t>(iData.size())) + iType + iData + BigEndian(~crc);
}

/// A PNG of 16 bits a channel whose rows, filtered or not, are stored without compression.
std::string Png16(std::uint32_t iWidth, std::uint32_t iHeight, int iColourType, const std::string& iRows) {
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : iRows) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    const auto size = static_cast<std::uint32_t>(iRows.size());
    const std::string stored = std::string("\x78\x01\x01", 3) + LittleEndian(size, 2) + LittleEndian(~size, 2) + iRows +
                               BigEndian(high << 16 | low);
    const std::string header = BigEndian(iWidth) + BigEndian(iHeight) + static_cast<char>(16) +
                               static_cast<char>(iColourType) + '\0' + '\0' + '\0';
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", stored) + PngChunk("IEND", "");
}

std::vector<int> PixelsOf(const QoUnknownPtr<KryPixelImage>& iImage) {
    return {iImage->GetPixels().begin(), iImage->GetPixels().end()};
}

QoUnknownPtr<KryPixelImage> Read(const std::string& iContent) {
    return KryTexturePixelImage::ReadImage(WriteTestFile("picture", iContent).string());
}

/// The shipped pictures of each kind, whether the library reads it or not.
std::vector<std::filesystem::path> ShippedPictures() {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDirectory() / "resources/graphic")) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".png" || extension == ".jpg" || extension == ".hdr" || extension == ".dds")
            pictures.push_back(entry.path());
    }
    std::ranges::sort(pictures);
    return pictures;
}

TEST(TextureImage, IsReadOnceInRgbaWithTheBottomRowFirst) {
    const std::filesystem::path path = WriteTestFile("flag.png", std::string(kPng, sizeof kPng - 1));

    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::GetImage(path.string());

    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 1);
    EXPECT_EQ(image->GetHeight(), 2);
    EXPECT_EQ(PixelsOf(image), (std::vector<int>{0, 0, 255, 255, 255, 0, 0, 255}));

    std::filesystem::remove(path);
    EXPECT_EQ(KryTexturePixelImage::GetImage(path.string()).Get(), image.Get());
}

TEST(TextureImage, KeepsTheHighBytesOfA16BitPng) {
    const std::string rgb = Png16(1, 2, 2, std::string("\0\x12\xFF\x34\xFF\x56\xFF\0\xAB\x01\xCD\x01\xEF\x01", 14));
    const std::string greyAlpha = Png16(2, 1, 4, std::string("\0\x80\x00\xFF\xFF\x10\x00\x00\x00", 9));

    const QoUnknownPtr<KryPixelImage> fromRgb = Read(rgb);
    ASSERT_TRUE(fromRgb);
    EXPECT_EQ(PixelsOf(fromRgb), (std::vector<int>{0xAB, 0xCD, 0xEF, 255, 0x12, 0x34, 0x56, 255}));
    const QoUnknownPtr<KryPixelImage> fromGreyAlpha = Read(greyAlpha);
    ASSERT_TRUE(fromGreyAlpha);
    EXPECT_EQ(PixelsOf(fromGreyAlpha), (std::vector<int>{0x80, 0x80, 0x80, 0xFF, 0x10, 0x10, 0x10, 0}));
}

TEST(TextureImage, ReadsUncompressedBitmapsWithTheBottomRowFirst) {
    // Two pixels wide, two high: red and green above blue and white; in one bit, red and green above green and red.
    const std::string palette("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0\xFF\xFF\xFF\0", 16);
    const struct {
        const char* layout;
        std::string file;
    } bitmaps[] = {
        {"24 bits", Bitmap(2, 2, 24, "", std::string("\xFF\0\0\xFF\xFF\xFF\0\0\0\0\xFF\0\xFF\0\0\0", 16))},
        {"24 bits, top row first",
         Bitmap(2, -2, 24, "", std::string("\0\0\xFF\0\xFF\0\0\0\xFF\0\0\xFF\xFF\xFF\0\0", 16))},
        {"32 bits", Bitmap(2, 2, 32, "", std::string("\xFF\0\0\0\xFF\xFF\xFF\0\0\0\xFF\0\0\xFF\0\0", 16))},
        {"8 bits", Bitmap(2, 2, 8, palette, std::string("\2\3\0\0\0\1\0\0", 8))},
        {"4 bits", Bitmap(2, 2, 4, palette, std::string("\x23\0\0\0\x01\0\0\0", 8))},
        {"1 bit", Bitmap(2, 2, 1, palette.substr(0, 8), std::string("\x40\0\0\0\x80\0\0\0", 8))},
    };
    const std::vector<int> bottomRowFirst{0, 0, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255};
    const std::vector<int> inTwoColours{255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255};

    for (const auto& [layout, file] : bitmaps) {
        const QoUnknownPtr<KryPixelImage> image = Read(file);
        ASSERT_TRUE(image) << layout;
        EXPECT_EQ(image->GetWidth(), 2) << layout;
        EXPECT_EQ(PixelsOf(image), std::string_view(layout) == "1 bit" ? inTwoColours : bottomRowFirst) << layout;
    }
}

TEST(TextureImage, ReadsEveryShippedPngAndJpegInFull) {
    for (const std::filesystem::path& path : ShippedPictures()) {
        const std::string file = ReadWholeFile(path);
        if (path.extension() != ".png" && path.extension() != ".jpg")
            continue;
        const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(path.string());
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->GetPixels().size(), 4U * image->GetWidth() * image->GetHeight()) << path;
        if (path.extension() == ".png") {
            const auto field = [&](std::size_t iOffset) {
                std::uint32_t value = 0;
                for (std::size_t byte = 0; byte < 4; ++byte)
                    value = value << 8 | static_cast<unsigned char>(file[iOffset + byte]);
                return static_cast<int>(value);
            };
            EXPECT_EQ(image->GetWidth(), field(16)) << path;
            EXPECT_EQ(image->GetHeight(), field(20)) << path;
        }
    }
}

TEST(TextureImage, RefusesWhatItDoesNotReadWithAReportThatNamesTheFile) {
    const std::filesystem::path ambiences = SourceDirectory() / "resources/graphic/ambiences";
    const std::string bluePixel = Bitmap(1, 1, 24, "", std::string("\xFF\0\0\0", 4));
    const struct {
        const char* what;
        std::string file;
    } refused[] = {
        {"a 16-bit grey map that decoders over-read", "P5 3 1 2556xyz"},
        {"a large 16-bit grey map", "P5 256 256 65535\n" + std::string(256 * 256 * 2, '\x7F')},
        {"a JPEG whose Huffman table has too many codes", std::string("\xFF\xD8\xFF\xC4\x05\xD9\x01\x28\xD9", 9)},
        {"a grey map larger than its file", "P5 9000 9000 255\n"},
        {"a Radiance picture", ReadWholeFile(ambiences / "hangar_refl_HDR.hdr")},
        {"a surface of textures", ReadWholeFile(ambiences / "HDR_BIG_Diffuse_Map.dds")},
        {"text", "no picture"},
        {"an empty file", ""},
        {"a PNG with a chunk longer than the file",
         std::string(kPng, 33) + std::string("\x7F\xFF\xFF\xF0IDAT", 8) + std::string(kPng + 41, sizeof kPng - 42)},
        {"a PNG larger than its file",
         std::string(kPng, 16) + std::string("\0\x10\0\0\0\x10\0\0", 8) + std::string(kPng + 24, sizeof kPng - 25)},
        {"a compressed bitmap", Bitmap(1, 1, 8, std::string(4, '\0'), std::string("\1\0\0\1", 4), 1)},
        {"a bitmap whose pixels lie beyond the file", bluePixel.substr(0, bluePixel.size() - 1)},
        {"a bitmap larger than its file", Bitmap(1 << 30, 1 << 30, 24, "", "")},
        {"a bitmap of 16 bits a pixel", Bitmap(1, 1, 16, "", std::string(4, '\0'))},
        {"a bitmap that uses a colour beyond its palette",
         Bitmap(1, 1, 8, std::string(4, '\0'), std::string("\1\0\0\0", 4))},
    };
    ASSERT_TRUE(Read(bluePixel));

    for (const auto& [what, file] : refused) {
        const std::string path = WriteTestFile("picture.png", file).string();
        const CapturedChecks checks;
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path)) << what;
        ASSERT_EQ(checks.Texts().size(), 1U) << what;
        EXPECT_TRUE(checks.Texts()[0].starts_with("Image not read: " + path + ": ")) << checks.Texts()[0];
    }
}

TEST(TextureImage, IsNullWithoutAReportForAMissingFile) {
    EXPECT_FALSE(KryTexturePixelImage::GetImage(""));
    EXPECT_FALSE(KryTexturePixelImage::GetImage((TestDirectory() / "missing.png").string()));
}

TEST(TextureImage, RefusesEveryTruncationOfTheShippedPictures) {
    const CapturedChecks checks;
    for (const std::filesystem::path& path : ShippedPictures()) {
        const std::string file = ReadWholeFile(path);
        const std::size_t step = std::max<std::size_t>(file.size() / 100, 1);
        for (std::size_t length = 0; length < file.size(); length += step)
            ASSERT_FALSE(Read(file.substr(0, length))) << path << " cut after " << length << " bytes";
    }
}

TEST(TextureImage, ThatIsDamagedTakesNeitherEndlessTimeNorMemory) {
    const CapturedChecks checks;
    const std::filesystem::path textures = SourceDirectory() / "resources/graphic/textures";
    const std::pair<std::string, int> samples[] = {
        {std::string(kPng, sizeof kPng - 1), 200},
        {ReadWholeFile(textures / "Screenshot.png"), 100},
        {ReadWholeFile(SourceDirectory() / "resources/graphic/ambiences/LA_Downtown_Afternoon_Fishing_B_8k.jpg"), 100},
        {GreyBitmap(5, 3, 0x80), 200},
        {Bitmap(3, 2, 4, std::string(64, '\x7F'), std::string(8, '\x5A')), 200}};
    for (const auto& [sound, count] : samples) {
        ASSERT_TRUE(Read(sound));
        ForEachDamagedCopy(sound, count, [](const std::string& iCopy) { Read(iCopy); });
    }
}

} // namespace
