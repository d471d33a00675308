#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/PictureWriters.h"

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
#include <optional>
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
/// coefficients, unless later scans follow it.
std::string Jpeg(std::uint16_t iWidth, std::uint16_t iHeight, std::size_t iScanBytes, int iComponents = 1,
                 bool iIsProgressive = false, const std::string& iLaterScans = "") {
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
           iLaterScans + "\xFF\xD9";
}

/// Entropy-coded bits, the highest first, with a zero byte after each 0xFF as the format stuffs them; the last byte is
/// filled with ones.
class EntropyBits {
public:
    void Put(std::uint32_t iValue, int iLength) {
        for (int bit = iLength - 1; bit >= 0; --bit) {
            m_byte = static_cast<std::uint8_t>(m_byte << 1 | (iValue >> bit & 1));
            if (++m_count == 8)
                Flush();
        }
    }
    std::string Finished() {
        while (m_count != 0)
            Put(1, 1);
        return m_bytes;
    }

private:
    void Flush() {
        m_bytes += static_cast<char>(m_byte);
        if (m_byte == 0xFF)
            m_bytes += '\0';
        m_byte = 0;
        m_count = 0;
    }
    std::string m_bytes;
    std::uint8_t m_byte = 0;
    int m_count = 0;
};

/// A progressive JPEG of 4,096 x 4,096 in colour, of 379 scans and about 110 KB: its first coefficients, then each of
/// the others of each component in two scans of successive approximation. Each of these skips all 262,144 blocks of its
/// component in nine runs of blocks at their end, in 16 bytes.
std::string JpegOfManyScans() {
    constexpr int kComponents = 3;
    constexpr std::size_t kBlocks = 4096 / 8 * (4096 / 8);
    // The codes of the later scans: 0 for a run of 16,384 blocks and 14 more bits, 10 for 8 and 3 more.
    std::string runCodes(16, '\0');
    runCodes[0] = 1;
    runCodes[1] = 1;
    std::string scans = JpegSegment(0xC4, '\x11' + runCodes + "\xE0\x30");
    EntropyBits skipAll;
    for (std::size_t block = 0; block + 8 < kBlocks; block += 32767) {
        skipAll.Put(0, 1);
        skipAll.Put(32767 - 16384, 14);
    }
    skipAll.Put(0b10, 2);
    skipAll.Put(0, 3);
    const std::string skippingData = skipAll.Finished();
    for (int component = 1; component <= kComponents; ++component) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            for (const char approximation : {'\x01', '\x10'}) {
                const std::string scan{'\x01',
                                       static_cast<char>(component),
                                       '\x01',
                                       static_cast<char>(coefficient),
                                       static_cast<char>(coefficient),
                                       approximation};
                scans += JpegSegment(0xDA, scan) + skippingData;
            }
        }
    }
    return Jpeg(4096, 4096, kBlocks * kComponents / 8, kComponents, true, scans);
}

/// Puts bytes right after the start of the image.
std::string AfterTheStart(const std::string& iFile, const std::string& iBytes) {
    return iFile.substr(0, 2) + iBytes + iFile.substr(2);
}

/// A sequential JPEG of one grey whose scan fills it, and no more.
std::string FlatJpeg(std::uint16_t iWidth, std::uint16_t iHeight) {
    return Jpeg(iWidth, iHeight, std::size_t{iWidth} / 8 * (iHeight / 8) / 4);
}

/// How an image editor or a screenshot tool lays out a bitmap of 16 or 32 bits a pixel.
struct MaskedBitmapLayout {
    /// 40, or a later layout, which holds the masks: those of red, green and blue from 52 on, alpha's too from 56 on.
    std::uint32_t headerSize = 40;
    std::uint32_t bitsPerPixel = 32;
    /// 0 for the default masks, 3 for those of red, green and blue, 6 for alpha's too.
    std::uint32_t compression = 3;
    /// Red, green, blue and alpha: a header holds those that it has room for, and a 40-byte one is followed by those
    /// that the compression asks for.
    std::array<std::uint32_t, 4> masks{};
    bool isTopRowFirst = false;
};

/// A bitmap of such a layout whose pixels, the top row first, store those numbers.
std::string MaskedBitmap(std::uint32_t iWidth, const MaskedBitmapLayout& iLayout,
                         const std::vector<std::uint32_t>& iPixels) {
    constexpr std::uint32_t kColourSpaceField = 56;
    constexpr std::uint32_t kStandardRgb = 0x73524742;
    const auto height = static_cast<std::uint32_t>(iPixels.size() / iWidth);
    std::string masks;
    for (const std::uint32_t mask : iLayout.masks)
        masks += LittleEndian(mask, 4);
    std::string header = LittleEndian(iLayout.headerSize, 4) + LittleEndian(iWidth, 4) +
                         LittleEndian(iLayout.isTopRowFirst ? 0 - height : height, 4) + LittleEndian(1, 2) +
                         LittleEndian(iLayout.bitsPerPixel, 2) + LittleEndian(iLayout.compression, 4) +
                         std::string(20, '\0'); // the size of the pixels, the resolution and the number of colours
    if (iLayout.headerSize == 40) {
        header += masks.substr(0, iLayout.compression == 6 ? 16 : iLayout.compression == 3 ? 12 : 0);
    } else {
        header += masks.substr(0, iLayout.headerSize - 40);
        header.resize(iLayout.headerSize, '\0');
        if (iLayout.headerSize > kColourSpaceField)
            header.replace(kColourSpaceField, 4, LittleEndian(kStandardRgb, 4));
    }
    const std::size_t bytesPerPixel = iLayout.bitsPerPixel / 8;
    std::string pixels;
    for (std::uint32_t row = 0; row < height; ++row) {
        const std::uint32_t fromTop = iLayout.isTopRowFirst ? row : height - 1 - row;
        for (std::uint32_t column = 0; column < iWidth; ++column)
            pixels += LittleEndian(iPixels[fromTop * iWidth + column], static_cast<int>(bytesPerPixel));
        pixels.resize((pixels.size() + 3) / 4 * 4, '\0');
    }
    const auto headers = static_cast<std::uint32_t>(14 + header.size());
    return "BM" + LittleEndian(headers + static_cast<std::uint32_t>(pixels.size()), 4) + LittleEndian(0, 4) +
           LittleEndian(headers, 4) + header + pixels;
}

/// What the address sanitizer adds to the memory of a reading: an eighth of what the reading touches, in its records
/// of each byte, and as much again for what it frees, which it marks.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSanitizersShare = 1.25;
#else
constexpr double kSanitizersShare = 1.0;
#endif

/// What reading a file costs, in a process of its own: the growth of the resident memory at its peak, in MiB, the
/// time, in seconds, and whether it gave an image.
struct Cost {
    double mebibytes = -1.0;
    double seconds = -1.0;
    bool isRead = false;
    std::array<char, 512> report{}; ///< the beginning of what was reported, if anything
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
            if (!checks.Texts().empty())
                checks.Texts()[0].copy(cost.report.data(), cost.report.size() - 1);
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

TEST(TextureImage, ReadsBitmapsOfMaskedChannelsAsEditorsAndScreenshotToolsWriteThem) {
    // Three pixels wide, two high, so that each row of 16 bits is padded. The pixels, the top row first: red, green,
    // blue, a colour between, white and black, some of them translucent where alpha has a mask.
    constexpr std::array<std::uint32_t, 4> kRgbWithAlpha = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    const std::vector<int> opaque{255, 0,  0,  255, 0,   255, 0,   255, 0, 0, 255, 255,
                                  18,  52, 86, 255, 255, 255, 255, 255, 0, 0, 0,   255};
    const std::vector<int> translucent{255, 0,  0,  255, 0,   255, 0,   128, 0, 0, 255, 0,
                                       18,  52, 86, 171, 255, 255, 255, 255, 0, 0, 0,   1};
    const std::vector<int> opaque16{255, 0,   0,   255, 0,   255, 0,   255, 0, 0, 255, 255,
                                    132, 130, 132, 255, 255, 255, 255, 255, 0, 0, 0,   255};
    const struct {
        const char* layout;
        MaskedBitmapLayout bitmap;
        std::vector<std::uint32_t> stored;
        std::vector<int> rgbaFromTop;
    } bitmaps[] = {
        {"32 bits, three masks after a 40-byte header, the fourth byte unused",
         {.masks = {0xFF0000, 0xFF00, 0xFF, 0}},
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xAB123456, 0x00FFFFFF, 0},
         opaque},
        {"32 bits with alpha, in a 124-byte header",
         {.headerSize = 124, .masks = kRgbWithAlpha},
         {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xAB123456, 0xFFFFFFFF, 0x01000000},
         translucent},
        {"32 bits with alpha, red first, in a 108-byte header, the top row first",
         {.headerSize = 108, .masks = {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, .isTopRowFirst = true},
         {0xFF0000FF, 0x00FF0080, 0x0000FF00, 0x123456AB, 0xFFFFFFFF, 0x00000001},
         translucent},
        {"32 bits, four masks after a 40-byte header",
         {.compression = 6, .masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000}},
         {0xFF0000FF, 0x8000FF00, 0x00FF0000, 0xAB563412, 0xFFFFFFFF, 0x01000000},
         translucent},
        {"32 bits, 10 of each colour and 2 of alpha, in a 56-byte header",
         {.headerSize = 56, .masks = {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}},
         {0xFFF00000, 0x40080000, 0x800003FF, 0xD23D17FC, 0xFFFFFFFF, 0},
         {255, 0, 0, 255, 0, 128, 0, 85, 0, 0, 255, 170, 72, 209, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0}},
        {"32 bits without masks in a 124-byte header, whose masks hold only with their compression",
         {.headerSize = 124, .compression = 0, .masks = kRgbWithAlpha},
         {0x00FF0000, 0x0000FF00, 0x000000FF, 0xAB123456, 0x00FFFFFF, 0},
         opaque},
        {"16 bits, 5-6-5, three masks after a 40-byte header",
         {.bitsPerPixel = 16, .masks = {0xF800, 0x7E0, 0x1F, 0}},
         {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0},
         opaque16},
        {"16 bits, 5-6-5, in a 52-byte header, which has no mask of alpha",
         {.headerSize = 52, .bitsPerPixel = 16, .masks = {0xF800, 0x7E0, 0x1F, 0}},
         {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0},
         opaque16},
        {"16 bits without masks: 5-5-5, the highest bit unused",
         {.bitsPerPixel = 16, .compression = 0},
         {0x7C00, 0x03E0, 0x001F, 0x4210, 0xFFFF, 0x8000},
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 132, 132, 132, 255, 255, 255, 255, 255, 0, 0, 0, 255}},
        {"16 bits, 1-5-5-5, in a 124-byte header, the top row first",
         {.headerSize = 124, .bitsPerPixel = 16, .masks = {0x7C00, 0x3E0, 0x1F, 0x8000}, .isTopRowFirst = true},
         {0xFC00, 0x03E0, 0x801F, 0xC210, 0xFFFF, 0},
         {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 132, 132, 132, 255, 255, 255, 255, 255, 0, 0, 0, 0}},
        {"16 bits, 4-4-4-4, in a 108-byte header",
         {.headerSize = 108, .bitsPerPixel = 16, .masks = {0xF00, 0xF0, 0xF, 0xF000}},
         {0xFF00, 0x80F0, 0x000F, 0xF888, 0xFFFF, 0},
         {255, 0, 0, 255, 0, 255, 0, 136, 0, 0, 255, 0, 136, 136, 136, 255, 255, 255, 255, 255, 0, 0, 0, 0}},
    };
    constexpr std::size_t kRowSize = 3 * 4;

    for (const auto& [layout, bitmap, stored, rgbaFromTop] : bitmaps) {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image = Read(MaskedBitmap(3, bitmap, stored));
        ASSERT_TRUE(image) << layout << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_EQ(image->GetWidth(), 3) << layout;
        EXPECT_EQ(image->GetHeight(), 2) << layout;
        std::vector<int> bottomRowFirst(rgbaFromTop.begin() + kRowSize, rgbaFromTop.end());
        bottomRowFirst.insert(bottomRowFirst.end(), rgbaFromTop.begin(), rgbaFromTop.begin() + kRowSize);
        EXPECT_EQ(PixelsOf(image), bottomRowFirst) << layout;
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

TEST(TextureImage, ReadsJpegsOfEverySamplingAndColourSpaceWithTheirPixels) {
    // Sizes that leave every kind of block cut at the right and the bottom.
    constexpr int kWidth = 301;
    constexpr int kHeight = 203;
    const PhotoLike photo(kWidth, kHeight, 0);
    std::array<std::uint8_t, kWidth * 3> rgb{};
    // An editor stores each ink inverted; this black lets 200 of 255 through.
    constexpr int kBlack = 200;
    const RowWriter grey = [&](int iRow, std::uint8_t* oGrey) {
        photo.Row(iRow, rgb.data());
        for (int x = 0; x < kWidth; ++x)
            oGrey[x] = rgb[3 * x + 1];
    };
    const RowWriter greyAsRgb = [&](int iRow, std::uint8_t* oRgb) {
        grey(iRow, oRgb);
        for (int x = kWidth; x-- > 0;)
            oRgb[3 * x] = oRgb[3 * x + 1] = oRgb[3 * x + 2] = oRgb[x];
    };
    const RowWriter colour = [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    const RowWriter inks = [&](int iRow, std::uint8_t* oCmyk) {
        photo.Row(iRow, rgb.data());
        for (int x = 0; x < kWidth; ++x) {
            std::copy_n(rgb.data() + 3 * x, 3, oCmyk + 4 * x);
            oCmyk[4 * x + 3] = kBlack;
        }
    };
    const RowWriter inksAsRgb = [&](int iRow, std::uint8_t* oRgb) {
        photo.Row(iRow, oRgb);
        for (int sample = 0; sample < kWidth * 3; ++sample)
            oRgb[sample] = static_cast<std::uint8_t>(oRgb[sample] * kBlack / 255);
    };
    const struct {
        const char* what;
        JpegLayout layout;
        const RowWriter& written;
        const RowWriter& seen;
    } jpegs[] = {
        {"grey", {.components = 1, .horizontalSampling = 1, .verticalSampling = 1}, grey, greyAsRgb},
        {"grey, progressive",
         {.isProgressive = true, .components = 1, .horizontalSampling = 1, .verticalSampling = 1},
         grey,
         greyAsRgb},
        {"4:4:4", {.horizontalSampling = 1, .verticalSampling = 1}, colour, colour},
        {"4:2:2", {.horizontalSampling = 2, .verticalSampling = 1}, colour, colour},
        {"4:2:0", {}, colour, colour},
        {"4:4:0", {.horizontalSampling = 1, .verticalSampling = 2}, colour, colour},
        {"4:1:1", {.horizontalSampling = 4, .verticalSampling = 1}, colour, colour},
        {"4:1:0", {.horizontalSampling = 4, .verticalSampling = 2}, colour, colour},
        {"4:2:0, progressive", {.isProgressive = true}, colour, colour},
        {"4:1:0, progressive", {.isProgressive = true, .horizontalSampling = 4, .verticalSampling = 2}, colour, colour},
        {"4:2:0, arithmetic-coded", {.isArithmetic = true}, colour, colour},
        {"4:2:0, progressive and arithmetic-coded", {.isProgressive = true, .isArithmetic = true}, colour, colour},
        {"CMYK", {.components = 4, .horizontalSampling = 1, .verticalSampling = 1}, inks, inksAsRgb},
        {"YCCK, progressive", {.isProgressive = true, .components = 4, .isYcck = true}, inks, inksAsRgb},
    };
    for (const auto& [what, layout, written, seen] : jpegs) {
        JpegLayout ofQuality = layout;
        ofQuality.quality = 95;
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image = Read(WriteJpeg(kWidth, kHeight, ofQuality, written));
        ASSERT_TRUE(image) << what << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_LT(MeanDifference(kWidth, kHeight, seen, image->GetPixels()), 2.0) << what;
    }
}

TEST(TextureImage, ReadsAJpegWithStrayBytesBetweenItsSegmentsWithItsPixels) {
    // Some cameras and editors leave bytes between segments, which decoders skip with a warning: the picture is whole.
    const PhotoLike photo(301, 203, 0);
    const RowWriter rows = [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    const std::string file = WriteJpeg(301, 203, {.quality = 95, .restartInterval = 7}, rows);
    const std::string stray(10, '\0');
    const std::size_t afterTheFirstSegment = 4 + (static_cast<unsigned char>(file[4]) << 8 | (file[5] & 0xFF));
    // In the scan's data, a 0xFF is followed by a zero or by a restart marker.
    const std::size_t restartMarker = file.find("\xFF\xD0", file.find("\xFF\xDA"));
    ASSERT_NE(restartMarker, std::string::npos);
    const struct {
        const char* where;
        std::size_t at;
    } strays[] = {
        {"after the first segment", afterTheFirstSegment},
        {"before a restart marker", restartMarker},
        {"before the end of the image", file.size() - 2},
    };
    for (const auto& [where, at] : strays) {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image = Read(file.substr(0, at) + stray + file.substr(at));
        ASSERT_TRUE(image) << where << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_LT(MeanDifference(301, 203, rows, image->GetPixels()), 2.0) << where;
    }
}

TEST(TextureImage, ReadsPngsOfEveryDepthAndColourTypeInterlacedOrNotWithTheirPixels) {
    constexpr int kWidth = 13;
    constexpr int kHeight = 7;
    // Each sample counts along the row and down, from a start of its own, and wraps at its depth; the RGBA that it
    // gives is that count, scaled to 8 bits when shorter and its high byte when longer.
    const auto count = [](int iX, int iY, int iSample, int iDepth) {
        return (iX * 7 + iY * 3 + iSample * 5) * (iDepth == 16 ? 4099 : 1) & ((1 << iDepth) - 1);
    };
    const auto toEightBits = [](int iValue, int iDepth) {
        return iDepth == 16 ? iValue >> 8 : iValue * 255 / ((1 << iDepth) - 1);
    };
    std::string palette;
    std::string paletteAlphas;
    for (int entry = 0; entry < 256; ++entry) {
        palette += {static_cast<char>(entry * 37), static_cast<char>(entry * 91), static_cast<char>(entry * 53)};
        paletteAlphas += static_cast<char>(entry * 60);
    }
    // The grey or colour that the transparency chunk names, as 16-bit samples.
    const std::string transparentGrey("\0\x1A", 2);
    const std::string transparentColour("\0\x1A\0\x1F\0\x24", 6);
    const struct {
        const char* what;
        PngLayout layout;
    } pngs[] = {
        {"grey of 1 bit", {.bitDepth = 1, .colourType = 0}},
        {"grey of 2 bits", {.bitDepth = 2, .colourType = 0}},
        {"grey of 4 bits", {.bitDepth = 4, .colourType = 0}},
        {"grey of 8 bits", {.bitDepth = 8, .colourType = 0}},
        {"grey of 16 bits", {.bitDepth = 16, .colourType = 0}},
        {"grey with a transparent one", {.bitDepth = 8, .colourType = 0, .transparency = transparentGrey}},
        {"grey and alpha of 8 bits", {.bitDepth = 8, .colourType = 4}},
        {"grey and alpha of 16 bits", {.bitDepth = 16, .colourType = 4}},
        {"colour of 8 bits", {.bitDepth = 8, .colourType = 2}},
        {"colour of 16 bits", {.bitDepth = 16, .colourType = 2}},
        {"colour with a transparent one", {.bitDepth = 8, .colourType = 2, .transparency = transparentColour}},
        {"colour and alpha of 8 bits", {.bitDepth = 8, .colourType = 6}},
        {"colour and alpha of 16 bits", {.bitDepth = 16, .colourType = 6}},
        {"palette of 1 bit", {.bitDepth = 1, .colourType = 3, .palette = palette.substr(0, 2 * 3)}},
        {"palette of 2 bits", {.bitDepth = 2, .colourType = 3, .palette = palette.substr(0, 4 * 3)}},
        {"palette of 4 bits", {.bitDepth = 4, .colourType = 3, .palette = palette.substr(0, 16 * 3)}},
        {"palette of 8 bits", {.bitDepth = 8, .colourType = 3, .palette = palette}},
        {"palette with alphas for some",
         {.bitDepth = 4,
          .colourType = 3,
          .palette = palette.substr(0, 16 * 3),
          .transparency = paletteAlphas.substr(0, 5)}},
    };
    for (const auto& [what, layout] : pngs) {
        const int samples = layout.colourType == 0 || layout.colourType == 3 ? 1
                            : layout.colourType == 4                         ? 2
                            : layout.colourType == 2                         ? 3
                                                                             : 4;
        const int depth = layout.bitDepth;
        const RowWriter stored = [&](int iRow, std::uint8_t* oBytes) {
            std::fill_n(oBytes, (kWidth * samples * depth + 7) / 8, 0);
            for (int x = 0; x < kWidth; ++x) {
                for (int sample = 0; sample < samples; ++sample) {
                    const int value = count(x, iRow, sample, depth);
                    const int bit = (x * samples + sample) * depth;
                    if (depth == 16) {
                        oBytes[bit / 8] = static_cast<std::uint8_t>(value >> 8);
                        oBytes[bit / 8 + 1] = static_cast<std::uint8_t>(value);
                    } else {
                        oBytes[bit / 8] |= static_cast<std::uint8_t>(value << (8 - depth - bit % 8));
                    }
                }
            }
        };
        std::vector<int> expected;
        for (int y = kHeight; y-- > 0;) {
            for (int x = 0; x < kWidth; ++x) {
                const auto at = [&](int iSample) { return count(x, y, iSample, depth); };
                std::array<int, 4> rgba{};
                if (layout.colourType == 3) {
                    rgba = {palette[3 * at(0)] & 0xFF, palette[3 * at(0) + 1] & 0xFF, palette[3 * at(0) + 2] & 0xFF,
                            at(0) < static_cast<int>(layout.transparency.size()) ? paletteAlphas[at(0)] & 0xFF : 255};
                } else {
                    const bool isGrey = samples <= 2;
                    for (int channel = 0; channel < 3; ++channel)
                        rgba[channel] = toEightBits(at(isGrey ? 0 : channel), depth);
                    const bool hasAlpha = samples == 2 || samples == 4;
                    rgba[3] = hasAlpha ? toEightBits(at(samples - 1), depth) : 255;
                    const bool isTransparent = layout.transparency.size() == 2 ? at(0) == 0x1A
                                               : layout.transparency.size() == 6
                                                   ? at(0) == 0x1A && at(1) == 0x1F && at(2) == 0x24
                                                   : false;
                    if (isTransparent)
                        rgba[3] = 0;
                }
                expected.insert(expected.end(), rgba.begin(), rgba.end());
            }
        }
        for (const bool isInterlaced : {false, true}) {
            PngLayout interlacedOrNot = layout;
            interlacedOrNot.isInterlaced = isInterlaced;
            const QoUnknownPtr<KryPixelImage> image = Read(WritePng(kWidth, kHeight, interlacedOrNot, stored));
            ASSERT_TRUE(image) << what << (isInterlaced ? ", interlaced" : "");
            EXPECT_EQ(PixelsOf(image), expected) << what << (isInterlaced ? ", interlaced" : "");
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
        {"a JPEG whose data cannot hold its blocks", Jpeg(1024, 1024, 1000)},
        {"a PNG whose data ends before its last row", Png(64, 64, 8, 0, StoredZlib(std::string(64 * 65 / 2, '\0')))},
        {"a run-length encoded bitmap", Bitmap(1, 1, 8, std::string(4, '\0'), std::string("\1\0\0\1", 4), 1)},
        {"a bitmap that holds a JPEG", Bitmap(1, 1, 24, "", FlatJpeg(8, 8), 4)},
        {"a bitmap that holds a PNG", Bitmap(1, 2, 24, "", std::string(kPng, sizeof kPng - 1), 5)},
        {"a bitmap in the Huffman coding of the 64-byte header's variant",
         MaskedBitmap(1, {.headerSize = 64, .masks = {0xFF0000, 0xFF00, 0xFF, 0}}, {0xFF})},
        {"a bitmap whose pixels lie beyond the file", bluePixel.substr(0, bluePixel.size() - 1)},
        {"a bitmap larger than its file", Bitmap(1 << 30, 1 << 30, 24, "", "")},
        {"a bitmap of 64 bits a pixel", Bitmap(1, 1, 64, "", std::string(8, '\0'))},
        {"a bitmap of 24 bits a pixel with masks", MaskedBitmap(1, {.bitsPerPixel = 24, .masks = {0xFF}}, {0xFF})},
        {"a bitmap whose mask is not one run of bits", MaskedBitmap(1, {.masks = {0xFF00FF, 0xFF00, 0, 0}}, {0xFF})},
        {"a bitmap of 16 bits whose mask lies beyond its pixels",
         MaskedBitmap(1, {.bitsPerPixel = 16, .masks = {0x1F0000, 0x7E0, 0x1F, 0}}, {0x1F})},
        {"a bitmap whose masks lie beyond the file",
         MaskedBitmap(1, {.headerSize = 124, .masks = {0xFF0000, 0xFF00, 0xFF, 0}}, {0xFF}).substr(0, 14 + 40 + 8)},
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

TEST(TextureImage, ThatIsRefusedIsReportedWithTheControlBytesOfItsNameEscaped) {
    // A name may hold what a terminal obeys: a colour, a bell, a line break that starts a report of its own, and a
    // byte that is not UTF-8.
    const std::filesystem::path path = WriteTestFile("red\x1b[31m\a\nImage read: fine\xFF.png", "no picture");
    const CapturedChecks checks;
    EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
    ASSERT_EQ(checks.Texts().size(), 1U);
    EXPECT_EQ(checks.Texts()[0],
              "Image not read: " + TestDirectory().string() +
                  "/red\\x1b[31m\\x07\\x0aImage read: fine\\xff.png: it is no PNG, JPEG or BMP "
                  "picture; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it");
}

TEST(TextureImage, ThatBreaksALimitIsRefusedWithWhatToDoInstead) {
    const auto flatGrey = [](int, std::uint8_t* oGrey) { std::fill_n(oGrey, 4200, 0x80); };
    const struct {
        const char* what;
        std::string file;
        std::string_view advice;
    } refused[] = {
        {"a PNG wider than a texture", Png(16385, 1, 8, 0, StoredZlib(std::string(16386, '\0'))),
         "16385 x 1 pixels, and no texture has a side above 16384 pixels: make it smaller"},
        {"a progressive JPEG of 379 scans", JpegOfManyScans(),
         "has more than 100 scans, where an ordinary progressive one has about ten: save it again as a baseline JPEG, "
         "which has one"},
        {"an arithmetic-coded JPEG that packs 67 MiB into a few bytes",
         WriteJpeg(4200, 4200, {.isArithmetic = true, .components = 1}, flatGrey),
         "such a coding does not show whether it holds them: save it again as an ordinary (Huffman-coded) JPEG or as a "
         "PNG"},
    };
    for (const auto& [what, file, advice] : refused) {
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

TEST(TextureImage, RefusesEveryTruncationOfAPicture) {
    const CapturedChecks checks;
    const PhotoLike photo(300, 200, 8);
    const auto rows = [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    std::vector<std::string> pictures{WriteJpeg(300, 200, {.isProgressive = true}, rows),
                                      WritePng(300, 200, {.isInterlaced = true}, rows)};
    for (const std::filesystem::path& path : ShippedPictures())
        pictures.push_back(ReadWholeFile(path));
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        const std::string& file = pictures[picture];
        const std::size_t step = std::max<std::size_t>(file.size() / 100, 1);
        for (std::size_t length = 0; length < file.size(); length += step)
            ASSERT_FALSE(Read(file.substr(0, length))) << "picture " << picture << " cut after " << length << " bytes";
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

TEST(TextureImage, ThatIsHostileIsReadOrRefusedWithinASecondAndRefusedWithinAHundredMegabytes) {
    // A progressive picture's coefficients are held while its scans are read: those of 4,096 x 4,096 in colour, which
    // a file refused after its first scan has filled, take 96 MiB alone.
    constexpr double kHundredMegabytes = 100;
    // Read, it takes its pixels and, while they are made, its coefficients: 64 and 96 MiB.
    constexpr double kOnlyFirstCoefficientsRead = 64 + 96 + 8;
    const std::string onlyFirstCoefficients = Jpeg(4096, 4096, 4096 / 8 * 4096 / 8 * 3 / 8, 3, true);
    const std::string rgbaRows(60 * 1024, '\0');
    const struct {
        const char* what;
        std::string file;
        bool isRead;
        double mostMebibytes;
    } hostile[] = {
        {"a PNG of 24,000 x 24,000 with 60 KB of pixels", Png(24000, 24000, 8, 6, StoredZlib(rgbaRows, false)), false,
         kHundredMegabytes},
        {"a PNG of 16,384 x 16,384 with 1 MB of pixels",
         Png(16384, 16384, 8, 6, StoredZlib(std::string(1000 * 1000, '\0'), false)), false, kHundredMegabytes},
        {"a PNG of 16,384 x 16,384 in one bit whose 200 KB of repeats would fill it",
         Png(16384, 16384, 1, 0, RepeatedZeros(200 * 1024)), false, kHundredMegabytes},
        {"a PNG of 16,384 x 16,384 whose 1 MB of repeats would fill a sixth of it",
         Png(16384, 16384, 8, 6, RepeatedZeros(1000 * 1000)), false, kHundredMegabytes},
        {"a PNG of 16,384 x 16,384 whose 1 MB of repeats in two bits would fill it",
         Png(16384, 16384, 8, 6, DenselyRepeatedZeros(1000 * 1000)), false, kHundredMegabytes},
        {"a JPEG of 24,000 x 24,000 with 60 KB of data", Jpeg(24000, 24000, 60 * 1024), false, kHundredMegabytes},
        {"a JPEG of 65,500 x 65,500 with 430 KB of data", Jpeg(65500, 65500, 430 * 1024), false, kHundredMegabytes},
        {"a JPEG of 16,384 x 16,384 whose data fills half of it", Jpeg(16384, 16384, 512 * 1024), false,
         kHundredMegabytes},
        {"a progressive JPEG of 4,096 x 4,096 in colour with only its first coefficients", onlyFirstCoefficients, true,
         kOnlyFirstCoefficientsRead},
        {"the same after a marker without a length", AfterTheStart(onlyFirstCoefficients, "\xFF\x01"), true,
         kOnlyFirstCoefficientsRead},
        {"the same after a restart marker", AfterTheStart(onlyFirstCoefficients, "\xFF\xD0"), true,
         kOnlyFirstCoefficientsRead},
        {"a progressive JPEG of 4,096 x 4,096 in colour with 379 scans", JpegOfManyScans(), false, kHundredMegabytes},
    };

    for (const auto& [what, file, isRead, mostMebibytes] : hostile) {
        ASSERT_LE(file.size(), 1U << 20) << what;
        const std::filesystem::path path = WriteTestFile("hostile", file);
        const Cost cost = CostOfReading(path);
        EXPECT_EQ(cost.isRead, isRead) << what;
        EXPECT_GE(cost.mebibytes, 0.0) << what << ": the reading failed";
        EXPECT_LT(cost.mebibytes, mostMebibytes * kSanitizersShare) << what;
        EXPECT_LT(cost.seconds, 1.0) << what;
        if (!isRead) {
            EXPECT_TRUE(std::string_view(cost.report.data()).starts_with("Image not read: " + path.string() + ": "))
                << cost.report.data();
        }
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
    // 64 MiB decoded, from 64 KB: a flat grey, in the least that a sequential file can hold of each block.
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

    // Progressive, it takes its coefficients as well: 32 MiB more.
    const Cost progressive =
        CostOfReading(WriteTestFile("progressive.jpg", Jpeg(4096, 4096, 4096 / 8 * (4096 / 8) / 8, 1, true)), 32);
    EXPECT_FALSE(progressive.isRead);
    EXPECT_TRUE(std::string_view(progressive.report.data())
                    .ends_with(": there is no memory for the 96 MiB that reading this progressive JPEG takes: close "
                               "other programs, save it again as a baseline JPEG, which takes 64 MiB, or make it "
                               "smaller"))
        << progressive.report.data();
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

/// A picture of a kind that people have, as their programs write it: a photo as a JPEG, or a screenshot as a PNG.
struct PeoplesPicture {
    const char* kind;
    int width;
    int height;
    std::optional<JpegLayout> photo; ///< none for a screenshot
    int grain = 0;
    /// What such a picture takes, as the programs write it.
    std::size_t leastBytes = 0;
    std::size_t mostBytes = 0;
};

void PrintTo(const PeoplesPicture& iPicture, std::ostream* oStream) {
    *oStream << iPicture.kind;
}

class PicturesThatPeopleHave : public testing::TestWithParam<PeoplesPicture> {};

TEST_P(PicturesThatPeopleHave, AreReadWithTheirPixels) {
    const PeoplesPicture& picture = GetParam();
    const PhotoLike photo(picture.width, picture.height, picture.grain);
    const RowWriter rows = [&](int iRow, std::uint8_t* oRgb) {
        if (picture.photo)
            photo.Row(iRow, oRgb);
        else
            ScreenshotRow(picture.width, iRow, oRgb);
    };
    const std::string file = picture.photo ? WriteJpeg(picture.width, picture.height, *picture.photo, rows)
                                           : WritePng(picture.width, picture.height, {}, rows);
    EXPECT_GE(file.size(), picture.leastBytes);
    EXPECT_LE(file.size(), picture.mostBytes);

    const CapturedChecks checks;
    const QoUnknownPtr<KryPixelImage> image = Read(file);
    ASSERT_TRUE(image) << (checks.Texts().empty() ? "" : checks.Texts()[0]);
    EXPECT_EQ(image->GetWidth(), picture.width);
    EXPECT_EQ(image->GetHeight(), picture.height);
    // A JPEG keeps less of the grain than the grain itself is on average; a PNG keeps every pixel.
    EXPECT_LE(MeanDifference(picture.width, picture.height, rows, image->GetPixels()), picture.grain / 2.0);
}

// The grain makes each photo as large as such a one is.
INSTANTIATE_TEST_SUITE_P(
    AsTheirProgramsWriteThem, PicturesThatPeopleHave,
    testing::Values(PeoplesPicture{"AProgressivePhotoOfTheWeb", 4096, 4096,
                                   JpegLayout{.quality = 75, .isProgressive = true}, 10, 1000000, 1500000},
                    PeoplesPicture{"AProgressivePhotoOf8192By8192", 8192, 8192,
                                   JpegLayout{.quality = 80, .isProgressive = true}, 14, 7500000, 8500000},
                    PeoplesPicture{"ABaselinePhotoOf8192By8192AtQuality60", 8192, 8192, JpegLayout{.quality = 60}, 10,
                                   2700000, 3300000},
                    PeoplesPicture{"AProgressivePanoramaOf8192By4096", 8192, 4096,
                                   JpegLayout{.quality = 80, .isProgressive = true}, 14, 3700000, 4300000},
                    PeoplesPicture{"AFlatScreenshotOf7680By4320", 7680, 4320, std::nullopt, 0, 100000, 130000}),
    [](const testing::TestParamInfo<PeoplesPicture>& iInfo) { return std::string(iInfo.param.kind); });

} // namespace
