#include "platform/pixkit/KryTexturePixelImage.h"

#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Pictures.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <utility>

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

/// A zlib stream that stores the bytes without compression; an unfinished one lacks its last block and its sum.
std::string StoredZlib(const std::string& iBytes, bool iIsFinished = true) {
    std::string stream("\x78\x01", 2);
    constexpr std::size_t kMostStored = 65535;
    for (std::size_t start = 0; start < iBytes.size() || start == 0; start += kMostStored) {
        const std::string block = iBytes.substr(start, kMostStored);
        const bool isLast = start + kMostStored >= iBytes.size();
        if (isLast && !iIsFinished)
            return stream;
        const auto size = static_cast<std::uint32_t>(block.size());
        stream += static_cast<char>(isLast ? 1 : 0) + LittleEndian(size, 2) + LittleEndian(~size, 2) + block;
        if (iBytes.empty())
            break;
    }
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : iBytes) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return stream + BigEndian(high << 16 | low);
}

/// A zlib stream, in deflate's fixed codes, of a zero byte and then as many repeats of it, 258 at a time, as its
/// body has bytes times 1000 / 8: the densest that the fixed codes pack. It is left unfinished.
std::string RepeatedZeros(std::size_t iBytes) {
    std::string stream("\x78\x01", 2);
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](std::uint32_t iValue, int iLength, bool iIsHuffman) {
        for (int bit = 0; bit < iLength; ++bit) {
            const int shift = iIsHuffman ? iLength - 1 - bit : bit; // codes go highest bit first, numbers lowest
            bits |= (iValue >> shift & 1) << count;
            if (++count == 8) {
                stream += static_cast<char>(bits);
                bits = 0;
                count = 0;
            }
        }
    };
    put(0b011, 3, false);     // the last block, in fixed codes (bits read lowest first: final 1, type 01)
    put(0b00110000, 8, true); // the literal 0
    while (stream.size() < iBytes) {
        put(0b11000101, 8, true); // length 258
        put(0, 5, true);          // distance 1
    }
    return stream;
}

/// A zlib stream of a zero byte and then repeats of it, 258 at a time, in one block of codes of its own where a repeat
/// takes two bits: the densest that deflate packs, 1032 bytes a byte of its body, which has that many bytes. It is
/// left unfinished.
std::string DenselyRepeatedZeros(std::size_t iBytes) {
    std::string stream("\x78\x01", 2);
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](std::uint32_t iValue, int iLength, bool iIsHuffman) {
        for (int bit = 0; bit < iLength; ++bit) {
            const int shift = iIsHuffman ? iLength - 1 - bit : bit;
            bits |= (iValue >> shift & 1) << count;
            if (++count == 8) {
                stream += static_cast<char>(bits);
                bits = 0;
                count = 0;
            }
        }
    };
    put(0b101, 3, false); // the last block, in codes of its own
    put(29, 5, false);    // 286 literals and lengths
    put(0, 5, false);     // one distance
    put(14, 4, false);    // 18 lengths of the code of lengths, in their order 16, 17, 18, 0, 8, 7, ..., 2, 14, 1
    for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        put(static_cast<std::uint32_t>(length), 3, false);
    // That code: 18, a run of zeros, is 0; the length 1 is 10 and the length 2 is 11.
    const auto zeros = [&](std::uint32_t iCount) {
        put(0b0, 1, true);
        put(iCount - 11, 7, false);
    };
    put(0b11, 2, true); // the literal 0 takes two bits
    zeros(138);
    zeros(117);
    put(0b11, 2, true); // so does the end of the block
    zeros(28);
    put(0b10, 2, true); // the length 258 takes one
    put(0b10, 2, true); // and so does the distance 1
    // The codes: length 258 is 0, the literal 0 is 10, the end 11; the distance 1 is 0.
    put(0b10, 2, true);
    while (stream.size() < iBytes)
        put(0b00, 2, true); // 258 more zeros
    return stream;
}

/// A PNG of one image data chunk that holds that zlib stream.
std::string Png(std::uint32_t iWidth, std::uint32_t iHeight, int iBitDepth, int iColourType, const std::string& iZlib) {
    const std::string header = BigEndian(iWidth) + BigEndian(iHeight) + static_cast<char>(iBitDepth) +
                               static_cast<char>(iColourType) + '\0' + '\0' + '\0';
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", iZlib) + PngChunk("IEND", "");
}

/// A grey PNG of 8 bits whose pixel at (x, y) is x * 16 + y, stored without compression, in row order or interlaced in
/// the seven passes; a pass without pixels has no rows.
std::string CountingGreyPng(std::uint32_t iWidth, std::uint32_t iHeight, bool iIsInterlaced) {
    struct Pass {
        std::uint32_t x, y, xStep, yStep;
    };
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    constexpr Pass kRowOrder[] = {{0, 0, 1, 1}};
    std::string rows;
    for (const Pass& pass : iIsInterlaced ? std::span<const Pass>(kPasses) : std::span<const Pass>(kRowOrder)) {
        if (pass.x >= iWidth)
            continue;
        for (std::uint32_t y = pass.y; y < iHeight; y += pass.yStep) {
            rows += '\0';
            for (std::uint32_t x = pass.x; x < iWidth; x += pass.xStep)
                rows += static_cast<char>(x * 16 + y);
        }
    }
    const std::string header =
        BigEndian(iWidth) + BigEndian(iHeight) + '\x08' + '\0' + '\0' + '\0' + static_cast<char>(iIsInterlaced ? 1 : 0);
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", StoredZlib(rows)) + PngChunk("IEND", "");
}

/// A PNG of 16 bits a channel whose rows, filtered or not, are stored without compression.
std::string Png16(std::uint32_t iWidth, std::uint32_t iHeight, int iColourType, const std::string& iRows) {
    return Png(iWidth, iHeight, 16, iColourType, StoredZlib(iRows));
}

std::string JpegSegment(unsigned char iMarker, const std::string& iContent) {
    const auto length = static_cast<std::uint32_t>(iContent.size() + 2);
    return std::string{'\xFF', static_cast<char>(iMarker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           iContent;
}

/// A JPEG in grey, or in three components without subsampling, whose Huffman tables have one code of one bit each:
/// a zero difference of the first coefficient, and the end of the block. A scan of zero bytes thus has four blocks a
/// byte; a sequential one stops after its first coefficient, a progressive one has only the scan of first
/// coefficients.
std::string Jpeg(std::uint16_t iWidth, std::uint16_t iHeight, std::size_t iScanBytes, int iComponents = 1,
                 bool iIsProgressive = false) {
    const auto big16 = [](std::uint32_t iValue) {
        return std::string{static_cast<char>(iValue >> 8), static_cast<char>(iValue & 0xFF)};
    };
    std::string frame = '\x08' + big16(iHeight) + big16(iWidth) + static_cast<char>(iComponents);
    std::string scan(1, static_cast<char>(iComponents));
    for (int component = 1; component <= iComponents; ++component) {
        frame += std::string{static_cast<char>(component), '\x11', '\0'};
        scan += std::string{static_cast<char>(component), '\0'};
    }
    scan += iIsProgressive ? std::string(3, '\0') : std::string("\0\x3F\0", 3);
    std::string oneCode(16, '\0');
    oneCode[0] = 1;
    return std::string("\xFF\xD8", 2) + JpegSegment(0xDB, '\0' + std::string(64, '\1')) +
           JpegSegment(iIsProgressive ? 0xC2 : 0xC0, frame) + JpegSegment(0xC4, '\x00' + oneCode + '\0') +
           JpegSegment(0xC4, '\x10' + oneCode + '\0') + JpegSegment(0xDA, scan) + std::string(iScanBytes, '\0') +
           "\xFF\xD9";
}

/// A sequential JPEG of one grey whose scan fills it, and no more.
std::string FlatJpeg(std::uint16_t iWidth, std::uint16_t iHeight) {
    return Jpeg(iWidth, iHeight, std::size_t{iWidth} / 8 * (iHeight / 8) / 4);
}

/// What reading a file costs, in a process of its own: the growth of the resident memory at its peak, in MiB, the
/// time, in seconds, and whether it gave an image.
struct Cost {
    double mebibytes = -1.0;
    double seconds = -1.0;
    bool isRead = false;
};

long StatusField(std::string_view iName) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(iName))
            return std::stol(line.substr(iName.size()));
    }
    return -1;
}

/// A limit of the address space for the reading, in MiB above what the process has mapped; none when negative.
Cost CostOfReading(const std::filesystem::path& iPath, long iMostMebibytes = -1) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (iMostMebibytes >= 0) {
            const rlim_t limit = static_cast<rlim_t>(StatusField("VmSize:") + iMostMebibytes * 1024) * 1024;
            const rlimit space{limit, limit};
            setrlimit(RLIMIT_AS, &space);
        }
        // Resets the peak to what is resident now; where that is not allowed, the peak counts from the peak before.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = std::max(StatusField("VmRSS:"), StatusField("VmHWM:"));
        const auto start = std::chrono::steady_clock::now();
        Cost cost;
        try {
            const CapturedChecks checks;
            cost.isRead = KryTexturePixelImage::ReadImage(iPath.string()) != nullptr;
        } catch (...) { // escaped: reported as no cost at all
            std::_Exit(1);
        }
        cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cost.mebibytes = static_cast<double>(StatusField("VmHWM:") - before) / 1024;
        const bool isWritten = write(channel[1], &cost, sizeof cost) == sizeof cost;
        std::_Exit(isWritten ? 0 : 1);
    }
    close(channel[1]);
    Cost cost;
    if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost)
        cost = {};
    close(channel[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return cost;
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

TEST(TextureImage, ReadsAnInterlacedPngAsTheSamePictureInRowOrder) {
    // Sizes that leave some of the seven passes without pixels, or without rows; the last holds far more data than the
    // decoder may read once it has every row, so that stopping too early would show.
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {{1, 1}, {3, 2}, {5, 3},  {8, 1},
                                                             {1, 8}, {9, 9}, {13, 6}, {300, 200}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const QoUnknownPtr<KryPixelImage> interlaced = Read(CountingGreyPng(width, height, true));
        const QoUnknownPtr<KryPixelImage> inRowOrder = Read(CountingGreyPng(width, height, false));
        ASSERT_TRUE(interlaced);
        ASSERT_TRUE(inRowOrder);
        EXPECT_EQ(interlaced->GetWidth(), static_cast<int>(width));
        EXPECT_EQ(interlaced->GetHeight(), static_cast<int>(height));
        EXPECT_EQ(PixelsOf(interlaced), PixelsOf(inRowOrder));
        // The bottom row comes first: its first pixel is (0, height - 1).
        EXPECT_EQ(PixelsOf(inRowOrder)[0], static_cast<int>(height - 1));
    }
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
        EXPECT_TRUE(
            checks.Texts()[0].ends_with("; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it"))
            << checks.Texts()[0];
    }
}

TEST(TextureImage, ThatIsTooLargeIsRefusedWithWhatToDoInstead) {
    const struct {
        const char* what;
        std::string file;
        std::string_view advice;
    } tooLarge[] = {
        {"a PNG wider than a texture", Png(16385, 1, 8, 0, StoredZlib(std::string(16386, '\0'))),
         "16385 x 1 pixels, and no texture has a side above 16384 pixels: make it smaller"},
        {"a JPEG that packs 256 MiB into a few bytes", FlatJpeg(8192, 8192),
         "a picture needs a file of at least a 64th of that: make it smaller or save it less compressed"},
    };
    for (const auto& [what, file, advice] : tooLarge) {
        const CapturedChecks checks;
        EXPECT_FALSE(Read(file)) << what;
        ASSERT_EQ(checks.Texts().size(), 1U) << what;
        EXPECT_TRUE(checks.Texts()[0].ends_with(advice)) << checks.Texts()[0];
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

TEST(TextureImage, ThatIsHostileIsRefusedWithinAHundredMegabytesAndASecond) {
    const std::string rgbaRows(60 * 1024, '\0');
    const struct {
        const char* what;
        std::string file;
    } hostile[] = {
        {"a PNG of 24,000 x 24,000 with 60 KB of pixels", Png(24000, 24000, 8, 6, StoredZlib(rgbaRows, false))},
        {"a PNG of 16,384 x 16,384 with 1 MB of pixels",
         Png(16384, 16384, 8, 6, StoredZlib(std::string(1000 * 1000, '\0'), false))},
        {"a PNG of 16,384 x 16,384 in one bit whose 200 KB of repeats would fill it",
         Png(16384, 16384, 1, 0, RepeatedZeros(200 * 1024))},
        {"a PNG of 16,384 x 16,384 whose 1 MB of repeats would fill a sixth of it",
         Png(16384, 16384, 8, 6, RepeatedZeros(1000 * 1000))},
        {"a JPEG of 24,000 x 24,000 with 60 KB of data", Jpeg(24000, 24000, 60 * 1024)},
        {"a JPEG of 65,500 x 65,500 with 430 KB of data", Jpeg(65500, 65500, 430 * 1024)},
        {"a JPEG of 16,384 x 16,384 whose data fills half of it", Jpeg(16384, 16384, 512 * 1024)},
        {"a progressive JPEG of 4,096 x 4,096 in colour with only its first coefficients",
         Jpeg(4096, 4096, 4096 / 8 * 4096 / 8 * 3 / 8, 3, true)},
        {"a PNG of 16,384 x 16,384 whose 1 MB of repeats in two bits would fill it",
         Png(16384, 16384, 8, 6, DenselyRepeatedZeros(1000 * 1000))},
    };

    for (const auto& [what, file] : hostile) {
        ASSERT_LE(file.size(), 1U << 20) << what;
        const Cost cost = CostOfReading(WriteTestFile("hostile", file));
        EXPECT_FALSE(cost.isRead) << what;
        EXPECT_GE(cost.mebibytes, 0.0) << what << ": the reading failed";
        EXPECT_LT(cost.mebibytes, 95.0) << what;
        EXPECT_LT(cost.seconds, 1.0) << what;
    }
}

TEST(TextureImage, IgnoresWithinAHundredMegabytesAndASecondWhatAPngHoldsAfterItsRows) {
    // After the last row, the decoder would inflate the rest of the stream, here up to a gigabyte.
    const struct {
        const char* what;
        std::string file;
        int side;
    } followed[] = {
        {"one pixel followed by 1 MB of repeats", Png(1, 1, 8, 0, DenselyRepeatedZeros(1000 * 1000)), 1},
        {"4,096 x 4,096 followed by 1 MB of repeats", Png(4096, 4096, 8, 0, DenselyRepeatedZeros(1000 * 1000)), 4096},
        {"a few rows followed by a little", Png(3, 2, 8, 0, StoredZlib(std::string(3 * 4 * 2, '\0'))), 3},
    };
    for (const auto& [what, file, side] : followed) {
        ASSERT_LE(file.size(), 1U << 20) << what;
        const std::filesystem::path path = WriteTestFile("followed.png", file);
        const Cost cost = CostOfReading(path);
        EXPECT_TRUE(cost.isRead) << what;
        EXPECT_LT(cost.mebibytes, 95.0) << what;
        EXPECT_LT(cost.seconds, 1.0) << what;

        const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(path.string());
        ASSERT_TRUE(image) << what;
        EXPECT_EQ(image->GetWidth(), side) << what;
        EXPECT_EQ(image->GetHeight(), side == 3 ? 2 : side) << what;
        const std::span<const std::uint8_t> pixels = image->GetPixels();
        std::size_t offset = 0;
        EXPECT_TRUE(std::ranges::all_of(pixels, [&](int iByte) { return iByte == (offset++ % 4 == 3 ? 255 : 0); }))
            << what << ": opaque black";
    }
}

TEST(TextureImage, ThatIsLargeCostsItsSizeOnceAndAtMostANullWithoutMemory) {
    // 64 MiB decoded, from 64 KB: the largest picture read whatever its file.
    const std::filesystem::path path = WriteTestFile("large.jpg", FlatJpeg(4096, 4096));
    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(path.string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->GetPixels().size(), 4096U * 4096 * 4);
    EXPECT_EQ(image->GetPixels()[0], 128);
    EXPECT_EQ(image->GetPixels().back(), 255);
    EXPECT_TRUE(std::ranges::all_of(image->GetPixels().subspan(0, 4096 * 4),
                                    [](std::uint8_t iByte) { return iByte == 128 || iByte == 255; }));

    const Cost cost = CostOfReading(path);
    EXPECT_TRUE(cost.isRead);
    EXPECT_LT(cost.mebibytes, 64.0 * 1.5);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // they map their own memory
    EXPECT_TRUE(CostOfReading(path, 64 + 32).isRead) << "read within once its size and a half";
    const Cost withoutMemory = CostOfReading(path, 32);
    EXPECT_FALSE(withoutMemory.isRead);
    EXPECT_GE(withoutMemory.seconds, 0.0) << "something escaped";
#endif
}

TEST(TextureImage, ThatIsBrokenIsReportedOnceUntilItsContentChanges) {
    const std::filesystem::path path = WriteTestFile("broken.png", std::string(kPng, 40));
    const std::filesystem::path other = WriteTestFile("other.png", std::string(kPng, 40));
    const CapturedChecks checks;
    for (int time = 0; time < 3; ++time) {
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
        EXPECT_FALSE(KryTexturePixelImage::ReadImage(path.string()));
    }
    EXPECT_EQ(checks.Texts().size(), 1U);
    EXPECT_FALSE(KryTexturePixelImage::ReadImage(other.string()));
    EXPECT_EQ(checks.Texts().size(), 2U) << "another file is another report";

    WriteTestFile("broken.png", std::string(kPng, 41));
    EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
    EXPECT_EQ(checks.Texts().size(), 3U) << "a file written anew is reported anew";
    WriteTestFile("broken.png", std::string(kPng, sizeof kPng - 1));
    EXPECT_TRUE(KryTexturePixelImage::GetImage(path.string())) << "a mended file is read";
    EXPECT_EQ(checks.Texts().size(), 3U);
}

} // namespace
