/*
 * Tests the picture reader from the file to its pixels: PNGs, JPEGs and bitmaps are built in
 * memory, written to a test file and read through GetImage or ReadImage. A picture that is read is
 * compared as RGBA bytes with the bottom row first; a refused one by the report that
 * CapturedChecks collects. CostOfReading adds bounds on memory, rows, bytes and scans, for hostile
 * and for very large files. GetImage keeps what it has read and reports are given once for a
 * content, so a test that reuses a path depends on the order of its writes and reads.
 */
#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/HostilePictures.h"
#include "platform/pixkit/PictureWriters.h"
#include "platform/pixkit/ReadingCost.h"

#include "support/Checks.h"
#include "support/Mutations.h"
#include "support/Pictures.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <array>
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

/// A grey PNG of 8 bits whose pixel at (x, y) is x * 16 + y, stored without compression, in row order or interlaced in
/// the seven passes; a pass without pixels has no rows.
std::string CountingGreyPng(std::uint32_t iWidth, std::uint32_t iHeight, bool iIsInterlaced) {
    // The first column and row of a pass, and the steps to its next ones.
    struct Pass {
        std::uint32_t x, y, xStep, yStep;
    };
    // The seven passes of PNG's interlacing, in the order in which their rows are stored. Together
    // they cover each pixel of an 8 x 8 tile once.
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    // Row order is one pass over all pixels, so the same loop writes both kinds.
    constexpr Pass kRowOrder[] = {{0, 0, 1, 1}};
    std::string rows;
    // The arrays differ in length, so both are made spans to give the conditional one type. For 3
    // x 2 pixels, passes 1, 4 and 6 hold one pixel each, pass 7 holds three, pass 2 has no column,
    // and passes 3 and 5 have no row: 6 pixels in all.
    for (const Pass& pass : iIsInterlaced ? std::span<const Pass>(kPasses) : std::span<const Pass>(kRowOrder)) {
        // Without this, a pass that has rows but no columns would still write its filter bytes,
        // and the decoder would take them for the start of the next pass.
        if (pass.x >= iWidth)
            continue;
        for (std::uint32_t y = pass.y; y < iHeight; y += pass.yStep) {
            // Each row of a pass starts with its own filter byte; 0 leaves the row unfiltered.
            rows += '\0';
            for (std::uint32_t x = pass.x; x < iWidth; x += pass.xStep)
                rows += static_cast<char>(x * 16 + y);
        }
    }
    // Width and height take 8 bytes; depth 8, colour type 0 for grey, compression, filter and
    // interlacing take one each, which makes the 13 bytes of the header chunk.
    const std::string header =
        BigEndian(iWidth) + BigEndian(iHeight) + '\x08' + '\0' + '\0' + '\0' + static_cast<char>(iIsInterlaced ? 1 : 0);
    // The signature holds no zero byte, so it can be added as a C string; its first escape ends at
    // the P, which is no hexadecimal digit.
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", StoredZlib(rows)) + PngChunk("IEND", "");
}

/// A PNG of 16 bits a channel whose rows, filtered or not, are stored without compression.
std::string Png16(std::uint32_t iWidth, std::uint32_t iHeight, int iColourType, const std::string& iRows) {
    // The caller gives the filter byte of each row and the high byte of each sample first; nothing
    // here checks the length of the rows against the size.
    return Png(iWidth, iHeight, 16, iColourType, StoredZlib(iRows));
}

/// How an image editor or a screenshot tool lays out a bitmap of 16 or 32 bits a pixel.
struct MaskedBitmapLayout {
    /// 40, or a later layout, which holds the masks: those of red, green and blue from 52 on, alpha's too from 56 on.
    std::uint32_t headerSize = 40;
    // Whole bytes are assumed where the pixels are written: 16, 24 and 32 work, fewer than 8 would
    // store nothing.
    std::uint32_t bitsPerPixel = 32;
    /// 0 for the default masks, 3 for those of red, green and blue, 6 for alpha's too.
    std::uint32_t compression = 3;
    /// Red, green, blue and alpha: a header holds those that it has room for, and a 40-byte one is followed by those
    /// that the compression asks for.
    std::array<std::uint32_t, 4> masks{};
    // Written as a negative height, which is how a bitmap tells this order.
    bool isTopRowFirst = false;
};

/// A bitmap of such a layout whose pixels, the top row first, store those numbers.
std::string MaskedBitmap(std::uint32_t iWidth, const MaskedBitmapLayout& iLayout,
                         const std::vector<std::uint32_t>& iPixels) {
    // The offset from the start of the header at which the layouts of 108 and 124 bytes name their
    // colour space.
    constexpr std::uint32_t kColourSpaceField = 56;
    constexpr std::uint32_t kStandardRgb = 0x73524742;
    // The height follows from the number of pixels, so iWidth may not be 0, and pixels that do not
    // fill a last row are dropped.
    const auto height = static_cast<std::uint32_t>(iPixels.size() / iWidth);
    std::string masks;
    for (const std::uint32_t mask : iLayout.masks)
        masks += LittleEndian(mask, 4);
    // The common part of all layouts, 40 bytes: 4 + 4 + 4 + 2 + 2 + 4 + 20. A height of 2 with the
    // top row first becomes 0 - 2 = 0xFFFFFFFE, which reads as -2.
    std::string header = LittleEndian(iLayout.headerSize, 4) + LittleEndian(iWidth, 4) +
                         LittleEndian(iLayout.isTopRowFirst ? 0 - height : height, 4) + LittleEndian(1, 2) +
                         LittleEndian(iLayout.bitsPerPixel, 2) + LittleEndian(iLayout.compression, 4) +
                         std::string(20, '\0'); // the size of the pixels, the resolution and the number of colours
    if (iLayout.headerSize == 40) {
        // The masks follow the 40 bytes without being counted in the header size: four for
        // compression 6, three for 3, none for the default masks.
        header += masks.substr(0, iLayout.compression == 6 ? 16 : iLayout.compression == 3 ? 12 : 0);
    } else {
        // The masks belong to the header here. 52 leaves room for 12 bytes, thus no alpha; 56 for
        // all 16; and at 124 the 84 bytes of room are cut to the 16 that there are. A size below
        // 40 would wrap.
        header += masks.substr(0, iLayout.headerSize - 40);
        header.resize(iLayout.headerSize, '\0');
        // In a header of 56 bytes this offset is its very end, where the replacement would append
        // 4 bytes and push the pixels away from the declared layout.
        if (iLayout.headerSize > kColourSpaceField)
            header.replace(kColourSpaceField, 4, LittleEndian(kStandardRgb, 4));
    }
    const std::size_t bytesPerPixel = iLayout.bitsPerPixel / 8;
    std::string pixels;
    for (std::uint32_t row = 0; row < height; ++row) {
        // iPixels starts with the top row, the file normally with the bottom one: of two rows,
        // file row 0 then takes row 1 of iPixels.
        const std::uint32_t fromTop = iLayout.isTopRowFirst ? row : height - 1 - row;
        for (std::uint32_t column = 0; column < iWidth; ++column)
            pixels += LittleEndian(iPixels[fromTop * iWidth + column], static_cast<int>(bytesPerPixel));
        // Pads the row to a multiple of 4 bytes. The rows before it already end at such a
        // multiple, so rounding the total pads this row alone: three pixels of 16 bits take 6
        // bytes and become 8.
        pixels.resize((pixels.size() + 3) / 4 * 4, '\0');
    }
    // The file header takes 14 bytes; the pixels start right after it, the bitmap header and the
    // masks, and both the file size and the pixel offset below count from there.
    const auto headers = static_cast<std::uint32_t>(14 + header.size());
    return "BM" + LittleEndian(headers + static_cast<std::uint32_t>(pixels.size()), 4) + LittleEndian(0, 4) +
           LittleEndian(headers, 4) + header + pixels;
}

// Numbers rather than bytes, so that a failed comparison prints values instead of characters. The
// image may not be null: assert it first.
std::vector<int> PixelsOf(const QoUnknownPtr<KryPixelImage>& iImage) {
    return {iImage->GetPixels().begin(), iImage->GetPixels().end()};
}

// The name has no extension, so the kind of picture has to be told from its content. Each call
// overwrites the file of the call before.
QoUnknownPtr<KryPixelImage> Read(const std::string& iContent) {
    return KryTexturePixelImage::ReadImage(WriteTestFile("picture", iContent).string());
}

/// The shipped pictures of each kind, whether the library reads it or not.
std::vector<std::filesystem::path> ShippedPictures() {
    // Radiance and DDS files are listed though the reader refuses them: the test of truncations
    // uses them too, and a caller that wants readable ones has to filter.
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDirectory() / "resources/graphic")) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".png" || extension == ".jpg" || extension == ".hdr" || extension == ".dds")
            pictures.push_back(entry.path());
    }
    // The order of a directory walk is not specified; sorting gives a picture the same number in
    // the failure messages of each run.
    std::ranges::sort(pictures);
    return pictures;
}

TEST(TextureImage, IsReadOnceInRgbaWithTheBottomRowFirst) {
    // The content holds zeros, so its length is given; the 1 taken off is the zero that ends the
    // literal.
    const std::filesystem::path path = WriteTestFile("flag.png", std::string(kPng, sizeof kPng - 1));

    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::GetImage(path.string());

    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 1);
    EXPECT_EQ(image->GetHeight(), 2);
    // The file stores red above blue, so blue comes first here; the missing alpha is filled with
    // 255.
    EXPECT_EQ(PixelsOf(image), (std::vector<int>{0, 0, 255, 255, 255, 0, 0, 255}));

    // With the file gone, a second reading could not succeed: the same pointer proves that the
    // first picture was kept.
    std::filesystem::remove(path);
    EXPECT_EQ(KryTexturePixelImage::GetImage(path.string()).Get(), image.Get());
}

TEST(TextureImage, KeepsTheHighBytesOfA16BitPng) {
    // Two rows of a filter byte and three samples of two bytes: 14 bytes. The low bytes tell
    // cutting from rounding: 0x12FF is 4863, and 4863 / 257 = 18.9 would round to 0x13, while the
    // high byte is 0x12.
    const std::string rgb = Png16(1, 2, 2, std::string("\0\x12\xFF\x34\xFF\x56\xFF\0\xAB\x01\xCD\x01\xEF\x01", 14));
    // Grey 0x8000 with alpha 0xFFFF, then grey 0x1000 with alpha 0. The grey under a transparent
    // pixel has to survive too.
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
        // Both kinds hold the same pixel values and differ only in the order of storage, so the
        // comparison below needs no list of expected pixels.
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
    // A palette entry is blue, green, red and an unused byte, so entries 0 to 3 are red, green,
    // blue and white. In 4 bits the first file row, 0x23, picks entries 2 and 3, blue and white:
    // the bottom row. Rows are padded to 4 bytes at each depth.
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
    // One bit chooses between two entries and cannot give four colours. The bottom row 0x40 starts
    // with the bits 0 and 1, red and green; the top row 0x80 with 1 and 0, green and red.
    const std::vector<int> inTwoColours{255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 255, 0, 0, 255};

    for (const auto& [layout, file] : bitmaps) {
        const QoUnknownPtr<KryPixelImage> image = Read(file);
        ASSERT_TRUE(image) << layout;
        EXPECT_EQ(image->GetWidth(), 2) << layout;
        // The view makes this a comparison of text; comparing the plain pointers would compare
        // addresses.
        EXPECT_EQ(PixelsOf(image), std::string_view(layout) == "1 bit" ? inTwoColours : bottomRowFirst) << layout;
    }
}

TEST(TextureImage, ReadsBitmapsOfMaskedChannelsAsEditorsAndScreenshotToolsWriteThem) {
    // Three pixels wide, two high, so that each row of 16 bits is padded. The pixels, the top row first: red, green,
    // blue, a colour between, white and black, some of them translucent where alpha has a mask.
    constexpr std::array<std::uint32_t, 4> kRgbWithAlpha = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    // The fourth pixel is 0x123456 in decimal, 18, 52 and 86: three different bytes, so swapped
    // channels show, which grey or white would hide.
    const std::vector<int> opaque{255, 0,  0,  255, 0,   255, 0,   255, 0, 0, 255, 255,
                                  18,  52, 86, 255, 255, 255, 255, 255, 0, 0, 0,   255};
    // The same colours with alphas of 0x80, 0, 0xAB, 255 and 1 after the first: a colour has to
    // stay as stored even where its alpha is 0.
    const std::vector<int> translucent{255, 0,  0,  255, 0,   255, 0,   128, 0, 0, 255, 0,
                                       18,  52, 86, 171, 255, 255, 255, 255, 0, 0, 0,   1};
    // In 5-6-5 bits, 0x8410 holds 16, 32 and 16. Scaled to 8 bits and rounded, 16 * 255 / 31 gives
    // 132 and 32 * 255 / 63 gives 130.
    const std::vector<int> opaque16{255, 0,   0,   255, 0,   255, 0,   255, 0, 0, 255, 255,
                                    132, 130, 132, 255, 255, 255, 255, 255, 0, 0, 0,   255};
    // Channels narrower than 8 bits are scaled, wider ones keep their high 8 bits. In the case of
    // 10 bits a colour, 0xD23D17FC holds a red of 0x123 = 291: 291 >> 2 is 72, where scaling would
    // round to 73. Its two bits of alpha are 3, thus 255; an alpha of 1 gives 85 and of 2 gives
    // 170.
    const struct {
        const char* layout;
        MaskedBitmapLayout bitmap;
        // Pixel values as numbers, the top row first whatever the layout; MaskedBitmap puts them
        // into the order of the file.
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
    // Counted in channel values, four to a pixel, as PixelsOf gives them.
    constexpr std::size_t kRowSize = 3 * 4;

    for (const auto& [layout, bitmap, stored, rgbaFromTop] : bitmaps) {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image = Read(MaskedBitmap(3, bitmap, stored));
        ASSERT_TRUE(image) << layout << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_EQ(image->GetWidth(), 3) << layout;
        EXPECT_EQ(image->GetHeight(), 2) << layout;
        // The table lists the top row first and the reader gives the bottom one first. With
        // exactly two rows, moving the second half before the first turns one order into the
        // other; a third row would need a real reversal.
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
        // Four bytes a pixel also where the file has no alpha or is grey.
        EXPECT_EQ(image->GetPixels().size(), 4U * image->GetWidth() * image->GetHeight()) << path;
        if (path.extension() == ".png") {
            // The header chunk comes first in a PNG, so after 8 bytes of signature, 4 of length
            // and 4 of type the width lies at offset 16 and the height at 20, high byte first. A
            // JPEG has no such fixed place, so its size is not compared.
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
    // 301 is 37 blocks of 8 and 5 pixels, 203 is 25 blocks and 3 pixels, and no multiple of 16 or
    // 32 fits them either.
    constexpr int kHeight = 203;
    const PhotoLike photo(kWidth, kHeight, 0);
    // A scratch row that the writers below share by reference. Each refills it before use, so they
    // may be called in any order, but not at the same time.
    std::array<std::uint8_t, kWidth * 3> rgb{};
    // An editor stores each ink inverted; this black lets 200 of 255 through.
    constexpr int kBlack = 200;
    // The green of the photo serves as the grey.
    const RowWriter grey = [&](int iRow, std::uint8_t* oGrey) {
        photo.Row(iRow, rgb.data());
        for (int x = 0; x < kWidth; ++x)
            oGrey[x] = rgb[3 * x + 1];
    };
    // The grey row is first written into the first third of oRgb and then spread from the last
    // pixel down. Going up, pixel 0 would overwrite the greys of pixels 1 and 2 before they were
    // read.
    const RowWriter greyAsRgb = [&](int iRow, std::uint8_t* oRgb) {
        grey(iRow, oRgb);
        for (int x = kWidth; x-- > 0;)
            oRgb[3 * x] = oRgb[3 * x + 1] = oRgb[3 * x + 2] = oRgb[x];
    };
    const RowWriter colour = [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    // Four bytes a pixel: the photo's colours taken as inverted inks, then the black.
    const RowWriter inks = [&](int iRow, std::uint8_t* oCmyk) {
        photo.Row(iRow, rgb.data());
        for (int x = 0; x < kWidth; ++x) {
            std::copy_n(rgb.data() + 3 * x, 3, oCmyk + 4 * x);
            oCmyk[4 * x + 3] = kBlack;
        }
    };
    // What the inks look like on the screen: each colour is dimmed by the black, so 255 becomes
    // 200 and 128 becomes 100.
    const RowWriter inksAsRgb = [&](int iRow, std::uint8_t* oRgb) {
        photo.Row(iRow, oRgb);
        for (int sample = 0; sample < kWidth * 3; ++sample)
            oRgb[sample] = static_cast<std::uint8_t>(oRgb[sample] * kBlack / 255);
    };
    const struct {
        const char* what;
        JpegLayout layout;
        // A reference to one of the writers above, which therefore have to be variables that
        // outlive the table.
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
        // The table's entries are constant, so a copy takes the quality. 95 keeps the loss so
        // small that a mean difference of 2 separates it from a wrong colour conversion or
        // sampling.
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
    // Restart intervals put markers into the scan, which gives a place for stray bytes in the
    // midst of the data.
    const std::string file = WriteJpeg(301, 203, {.quality = 95, .restartInterval = 7}, rows);
    const std::string stray(10, '\0');
    // The length of the first segment lies at offset 4, high byte first, and counts its own two
    // bytes but not the marker: a length of 16 ends the segment at 20.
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
    // The last two bytes of the file are the end marker, so the third place lies between the data
    // of the scan and that marker.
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
        // The product is taken before the mask, which wraps the count at its depth. At x = 2 and y
        // = 1 the first sample counts 17: that is 1 in 4 bits, 17 in 8 bits, and in 16 bits 17 *
        // 4099 = 69683, wrapped to 0x1033, whose two bytes differ, so that reading them swapped
        // shows.
        return (iX * 7 + iY * 3 + iSample * 5) * (iDepth == 16 ? 4099 : 1) & ((1 << iDepth) - 1);
    };
    const auto toEightBits = [](int iValue, int iDepth) {
        // 255 is a multiple of 1, 3 and 15, so the division leaves no remainder and no rounding
        // rule matters: 2 of 2 bits gives 170.
        return iDepth == 16 ? iValue >> 8 : iValue * 255 / ((1 << iDepth) - 1);
    };
    // The casts keep the low byte of each product. The factors are odd, so all 256 entries differ
    // in each channel and a wrong index shows.
    std::string palette;
    std::string paletteAlphas;
    for (int entry = 0; entry < 256; ++entry) {
        palette += {static_cast<char>(entry * 37), static_cast<char>(entry * 91), static_cast<char>(entry * 53)};
        paletteAlphas += static_cast<char>(entry * 60);
    }
    // The grey or colour that the transparency chunk names, as 16-bit samples.
    const std::string transparentGrey("\0\x1A", 2);
    // Just one of the 13 x 7 pixels matches: at (2, 4) the first sample is 2 * 7 + 4 * 3 = 26 =
    // 0x1A, and the next two are 5 and 10 more, 0x1F and 0x24.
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
        // Samples a pixel by colour type: grey (0) and palette index (3) have one, grey with alpha
        // (4) two, colour (2) three, colour with alpha (6) four.
        const int samples = layout.colourType == 0 || layout.colourType == 3 ? 1
                            : layout.colourType == 4                         ? 2
                            : layout.colourType == 2                         ? 3
                                                                             : 4;
        const int depth = layout.bitDepth;
        const RowWriter stored = [&](int iRow, std::uint8_t* oBytes) {
            // Narrow samples are added with OR below, so the row has to start as zeros. The size
            // rounds up to whole bytes: 13 samples of 1 bit take 2.
            std::fill_n(oBytes, (kWidth * samples * depth + 7) / 8, 0);
            for (int x = 0; x < kWidth; ++x) {
                for (int sample = 0; sample < samples; ++sample) {
                    const int value = count(x, iRow, sample, depth);
                    // The bit offset of the sample within the row, from which both its byte and
                    // its place in that byte follow.
                    const int bit = (x * samples + sample) * depth;
                    if (depth == 16) {
                        oBytes[bit / 8] = static_cast<std::uint8_t>(value >> 8);
                        oBytes[bit / 8 + 1] = static_cast<std::uint8_t>(value);
                    } else {
                        // The leftmost sample takes the highest bits: with 2 bits, the second
                        // sample starts at bit 2 and is shifted by 8 - 2 - 2 = 4.
                        oBytes[bit / 8] |= static_cast<std::uint8_t>(value << (8 - depth - bit % 8));
                    }
                }
            }
        };
        std::vector<int> expected;
        // From the bottom row up, the order in which the reader gives its pixels.
        for (int y = kHeight; y-- > 0;) {
            for (int x = 0; x < kWidth; ++x) {
                const auto at = [&](int iSample) { return count(x, y, iSample, depth); };
                std::array<int, 4> rgba{};
                if (layout.colourType == 3) {
                    // The mask undoes the sign of a char above 127. The transparency holds alphas
                    // for the first entries alone: with 5 of them, entry 4 has 240 and entry 5 is
                    // opaque.
                    rgba = {palette[3 * at(0)] & 0xFF, palette[3 * at(0) + 1] & 0xFF, palette[3 * at(0) + 2] & 0xFF,
                            at(0) < static_cast<int>(layout.transparency.size()) ? paletteAlphas[at(0)] & 0xFF : 255};
                } else {
                    const bool isGrey = samples <= 2;
                    for (int channel = 0; channel < 3; ++channel)
                        rgba[channel] = toEightBits(at(isGrey ? 0 : channel), depth);
                    const bool hasAlpha = samples == 2 || samples == 4;
                    rgba[3] = hasAlpha ? toEightBits(at(samples - 1), depth) : 255;
                    // The length of the transparency tells its meaning: 2 bytes name one grey, 6
                    // one colour. The comparison with the low bytes holds because both such
                    // layouts are of 8 bits.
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
        // Interlacing changes the order of the data, not the picture, so one list of expected
        // pixels serves both.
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
    // Three bytes of blue, green and red, then one that pads the row to 4. The cut case below
    // loses just this padding byte and has to be refused all the same.
    const std::string bluePixel = Bitmap(1, 1, 24, "", std::string("\xFF\0\0\0", 4));
    const struct {
        const char* what;
        std::string file;
    } refused[] = {
        {"a 16-bit grey map that decoders over-read", "P5 3 1 2556xyz"},
        {"a large 16-bit grey map", "P5 256 256 65535\n" + std::string(256 * 256 * 2, '\x7F')},
        {"a grey map larger than its file", "P5 9000 9000 255\n"},
        {"a Radiance picture", ReadWholeFile(ambiences / "hangar_refl_HDR.hdr")},
        {"a surface of textures", ReadWholeFile(ambiences / "HDR_BIG_Diffuse_Map.dds")},
        {"text", "no picture"},
        {"an empty file", ""},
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
    // Shows that the whole pixel is read, so that its cut copy is refused for the cut and not for
    // another fault.
    ASSERT_TRUE(Read(bluePixel));

    for (const auto& [what, file] : refused) {
        // All cases go under one name that ends in .png, so neither an extension nor an earlier
        // refusal of this path may decide: each new content has to give a report of its own.
        const std::string path = WriteTestFile("picture.png", file).string();
        const CapturedChecks checks;
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path)) << what;
        // Asserted, since the lines below take the first text, which an empty list does not have.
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
    // Four bytes are escaped, 0x1b, 0x07, 0x0a and 0xff, each as two lower-case digits; the
    // printable rest, "[31m" included, stays as it is. The report is thus one line.
    EXPECT_EQ(checks.Texts()[0],
              "Image not read: " + TestDirectory().string() +
                  "/red\\x1b[31m\\x07\\x0aImage read: fine\\xff.png: it is no PNG, JPEG or BMP "
                  "picture; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it");
}

TEST(TextureImage, ThatBreaksALimitIsRefusedWithWhatToDoInstead) {
    // Fills 4200 bytes, the width given to WriteJpeg below: the two have to change together.
    const auto flatGrey = [](int, std::uint8_t* oGrey) { std::fill_n(oGrey, 4200, 0x80); };
    // The wide PNG holds all its data, a filter byte and 16385 samples, so its width is the one
    // reason to refuse it. The arithmetic-coded picture takes 4200 x 4200 x 4 bytes, about 67 MiB.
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

TEST(TextureImage, ThatIsMissingOrNoFileOrTooLargeForItsFormatIsToldOnceWithItsPath) {
    const std::filesystem::path tooLarge = WriteTestFile("large.bmp", "BM");
    // 3 GiB, computed in a wide type since it overflows an int. Growing the file leaves a hole
    // that reads as zeros, so the test needs no such space. The largest picture, 16384 x 16384 at
    // 4 bytes, takes 1 GiB.
    std::filesystem::resize_file(tooLarge, std::uintmax_t{3} << 30); // without its blocks on the disk
    const struct {
        const char* what;
        std::string path;
        std::string refusal;
    } refused[] = {
        {"a missing file", (TestDirectory() / "missing.png").string(),
         "there is no such file: check the name and the folder, or put the picture there"},
        {"a file in a missing folder", (TestDirectory() / "nowhere/missing.png").string(),
         "there is no such file: check the name and the folder, or put the picture there"},
        {"a folder", TestDirectory().string(),
         "it is not a regular file: name a picture file, not a folder or a device"},
        {"a device", "/dev/zero", "it is not a regular file: name a picture file, not a folder or a device"},
        {"a bitmap larger than the largest picture that it holds", tooLarge.string(),
         "its 3221225472 bytes are more than any bitmap of 16384 x 16384 pixels takes; save it again as a PNG, a JPEG "
         "or an uncompressed bitmap, or replace it"},
    };
    for (const auto& [what, path, refusal] : refused) {
        // Fresh for each case and spanning both calls: GetImage and ReadImage together may give
        // one report, in exactly these words.
        const CapturedChecks checks;
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path)) << what;
        EXPECT_FALSE(KryTexturePixelImage::ReadImage(path)) << what;
        EXPECT_EQ(checks.Texts(), std::vector<std::string>{"Image not read: " + path + ": " + refusal}) << what;
    }
    // Far below the 3 GiB of the file, so the refusal has to come from its size and not from its
    // content.
    EXPECT_LT(CostOfReading(tooLarge).mebibytes, 8.0 * kSanitizersShare) << "refused before it is read";

    // A search that found nothing gives no path.
    const CapturedChecks checks;
    EXPECT_FALSE(KryTexturePixelImage::GetImage(""));
    EXPECT_TRUE(checks.Texts().empty());
}

TEST(TextureImage, ReadsTheLargestTextureAsABitmapOfThirtyTwoBits) {
    // As paint and texture tools write one: 1 GiB of pixels after 54 bytes of headers, the bottom row first. Its
    // bottom left pixel is red and its top right one blue; the rest is black.
    constexpr std::uint32_t kSide = 16384;
    constexpr std::uint64_t kPixelBytes = std::uint64_t{kSide} * kSide * 4;
    // Without pixels the bitmap is its headers alone: 14 bytes for the file and 40 for the layout.
    const std::string headers = Bitmap(kSide, kSide, 32, "", "");
    ASSERT_EQ(headers.size(), 54U);
    // The first pixel in the file is the bottom left one. Its number 0x00FF0000 is stored low byte
    // first as blue 0, green 0, red 255.
    const std::filesystem::path path = WriteTestFile("largest.bmp", headers + LittleEndian(0x00FF0000, 4));
    {
        // Opened for reading too, because opening for writing alone would empty the file and lose
        // the headers.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // The last four bytes are the top right pixel. Writing there, far beyond the end, extends
        // the file, and the gap reads as zeros, which are black.
        file.seekp(static_cast<std::streamoff>(headers.size() + kPixelBytes - 4));
        file << LittleEndian(0x000000FF, 4);
    }
    ASSERT_EQ(std::filesystem::file_size(path), (std::uint64_t{1} << 30) + 54);

    // The function is handed the picture once it is read, and its answer comes back as
    // isAsExpected. The two marked corners show a flip, a mirroring or an offset that slips across
    // so large a file.
    const ReadingCost cost = CostOfReading(path, -1, [&](const KryPixelImage& iImage) {
        const std::span<const std::uint8_t> pixels = iImage.GetPixels();
        const std::vector<int> corners{pixels[0],
                                       pixels[1],
                                       pixels[2],
                                       pixels[3],
                                       pixels[pixels.size() - 4],
                                       pixels[pixels.size() - 3],
                                       pixels[pixels.size() - 2],
                                       pixels.back()};
        return iImage.GetWidth() == static_cast<int>(kSide) && iImage.GetHeight() == static_cast<int>(kSide) &&
               corners == std::vector<int>{255, 0, 0, 255, 0, 0, 255, 255};
    });
    EXPECT_TRUE(cost.isRead) << cost.report.data();
    EXPECT_TRUE(cost.isAsExpected);
    EXPECT_EQ(cost.work.rowsDecoded, kSide);
}

TEST(TextureImage, RefusesEveryTruncationOfAPicture) {
    // Spans all truncations, so that their reports are collected here; what they say is the matter
    // of other tests.
    const CapturedChecks checks;
    const PhotoLike photo(300, 200, 8);
    const auto rows = [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    // Progressive and interlaced, the two kinds in which an early part of the file already covers
    // the whole picture, so that a cut could pass for a coarse but complete one.
    std::vector<std::string> pictures{WriteJpeg(300, 200, {.isProgressive = true}, rows),
                                      WritePng(300, 200, {.isInterlaced = true}, rows)};
    for (const std::filesystem::path& path : ShippedPictures())
        pictures.push_back(ReadWholeFile(path));
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        const std::string& file = pictures[picture];
        // About a hundred cuts a picture, whatever its size. The least step of 1 keeps the loop
        // from standing still on a file below 100 bytes.
        const std::size_t step = std::max<std::size_t>(file.size() / 100, 1);
        // Starts with an empty file and ends before the full length, at which a sound picture
        // would rightly be read.
        for (std::size_t length = 0; length < file.size(); length += step)
            ASSERT_FALSE(Read(file.substr(0, length))) << "picture " << picture << " cut after " << length << " bytes";
    }
}

TEST(TextureImage, ThatIsDamagedTakesNeitherEndlessTimeNorMemory) {
    const CapturedChecks checks;
    const std::filesystem::path textures = SourceDirectory() / "resources/graphic/textures";
    // A sound picture and the number of its damaged copies; the large shipped ones get fewer.
    const std::pair<std::string, int> samples[] = {
        {std::string(kPng, sizeof kPng - 1), 200},
        {ReadWholeFile(textures / "Screenshot.png"), 100},
        {ReadWholeFile(SourceDirectory() / "resources/graphic/ambiences/LA_Downtown_Afternoon_Fishing_B_8k.jpg"), 100},
        {GreyBitmap(5, 3, 0x80), 200},
        {Bitmap(3, 2, 4, std::string(64, '\x7F'), std::string(8, '\x5A')), 200}};
    for (const auto& [sound, count] : samples) {
        // A sample that is refused while still sound would be turned away at once, and its damaged
        // copies would test little of the decoding.
        ASSERT_TRUE(Read(sound));
        // The result is dropped on purpose, since a damaged copy may still be readable. What
        // counts is that the call comes back.
        ForEachDamagedCopy(sound, count, [](const std::string& iCopy) { Read(iCopy); });
    }
}

TEST(TextureImage, ThatIsHostileIsReadOrRefusedWithinItsRowsAndAHundredMegabytes) {
    // Each scan of a JPEG goes over every block of its components again.
    constexpr std::uint64_t kMostScans = 100 + 1;
    for (const HostilePicture& hostile : HostilePictures()) {
        SCOPED_TRACE(hostile.what);
        // Keeps the samples small, so that a large cost can come only from what a file declares or
        // repeats, not from its size.
        ASSERT_LE(hostile.file.size(), 1U << 20);
        const std::filesystem::path path = WriteTestFile("hostile", hostile.file);
        const ReadingCost cost = CostOfReading(path);
        EXPECT_EQ(cost.isRead, hostile.isRead);
        EXPECT_GE(cost.mebibytes, 0.0) << "the reading failed";
        // The limits come with the sample, since what a picture may rightly take depends on the
        // size that it declares.
        EXPECT_LT(cost.mebibytes, hostile.mostMebibytes * kSanitizersShare);
        EXPECT_LE(cost.work.rowsDecoded, hostile.mostRows);
        EXPECT_LE(cost.work.bytesRead, hostile.mostBytesRead);
        EXPECT_LE(cost.work.scans, kMostScans);
        if (!hostile.isRead) {
            EXPECT_TRUE(std::string_view(cost.report.data()).starts_with("Image not read: " + path.string() + ": "))
                << cost.report.data();
        }
    }
}

TEST(TextureImage, IgnoresWhatAPngHoldsAfterItsRows) {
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
    // The stream of the third case holds 24 bytes where its 3 x 2 pixels take 2 rows of a filter
    // byte and 3 samples, 8 bytes.
    for (const auto& [what, file, side] : followed) {
        const QoUnknownPtr<KryPixelImage> image = Read(file);
        ASSERT_TRUE(image) << what;
        EXPECT_EQ(image->GetWidth(), side) << what;
        // The side stands for both dimensions except in the case of 3 x 2 pixels.
        EXPECT_EQ(image->GetHeight(), side == 3 ? 2 : side) << what;
        const std::span<const std::uint8_t> pixels = image->GetPixels();
        std::size_t offset = 0;
        // The predicate counts the bytes itself, which works because all_of goes through them in
        // order. Each fourth byte is alpha and has to be 255, the others 0.
        EXPECT_TRUE(std::ranges::all_of(pixels, [&](int iByte) { return iByte == (offset++ % 4 == 3 ? 255 : 0); }))
            << what << ": opaque black";
    }
}

TEST(TextureImage, ThatIsLargeCostsItsSizeOnceAndAtMostANullWithoutMemory) {
    // 64 MiB decoded, from 64 KB: a flat grey, in the least that a sequential file can hold of each block.
    const std::filesystem::path path = WriteTestFile("large.jpg", FlatJpeg(4096, 4096));
    const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(path.string());
    ASSERT_TRUE(image);
    // 4096 x 4096 pixels of 4 bytes are 67108864 bytes, the 64 MiB on which the limits below are
    // built.
    ASSERT_EQ(image->GetPixels().size(), 4096U * 4096 * 4);
    EXPECT_EQ(image->GetPixels()[0], 128);
    EXPECT_EQ(image->GetPixels().back(), 255);
    // One row is enough here: the flat grey of 128 with its alpha.
    EXPECT_TRUE(std::ranges::all_of(image->GetPixels().subspan(0, 4096 * 4),
                                    [](std::uint8_t iByte) { return iByte == 128 || iByte == 255; }));

    const ReadingCost cost = CostOfReading(path);
    EXPECT_TRUE(cost.isRead);
    // The pixels and at most half as much again, 96 MiB: a second copy of the pixels, 128 MiB in
    // all, would break the bound.
    EXPECT_LT(cost.mebibytes, 64.0 * 1.5);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // they map their own memory
    EXPECT_TRUE(CostOfReading(path, 64 + 32).isRead) << "read within once its size and a half";
    // The second argument limits the memory, in MiB. 32 is below the 64 that the pixels take, so
    // the allocation fails, which has to end as a plain refusal and not as an exception that
    // escapes.
    const ReadingCost withoutMemory = CostOfReading(path, 32);
    EXPECT_FALSE(withoutMemory.isRead);
    EXPECT_GE(withoutMemory.mebibytes, 0.0) << "something escaped";

    // Progressive, it takes its coefficients as well: 32 MiB more.
    const ReadingCost progressive =
        CostOfReading(WriteTestFile("progressive.jpg", Jpeg(4096, 4096, 4096 / 8 * (4096 / 8) / 8, 1, true)), 32);
    // The 96 MiB in the report are 64 of pixels and 32 of coefficients: 512 x 512 blocks of 64
    // coefficients at 2 bytes each.
    EXPECT_FALSE(progressive.isRead);
    EXPECT_TRUE(std::string_view(progressive.report.data())
                    .ends_with(": there is no memory for the 96 MiB that reading this progressive JPEG takes: close "
                               "other programs, save it again as a baseline JPEG, which takes 64 MiB, or make it "
                               "smaller"))
        << progressive.report.data();
#endif
}

TEST(TextureImage, ThatIsBrokenIsReportedOnceUntilItsContentChanges) {
    // Cut after 40 bytes, within its second chunk. The other file holds the same bytes, so the
    // path has to count as well as the content.
    const std::filesystem::path path = WriteTestFile("broken.png", std::string(kPng, 40));
    const std::filesystem::path other = WriteTestFile("other.png", std::string(kPng, 40));
    const CapturedChecks checks;
    // Six attempts by both ways of reading, which have to share their memory of what was reported.
    for (int time = 0; time < 3; ++time) {
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
        EXPECT_FALSE(KryTexturePixelImage::ReadImage(path.string()));
    }
    EXPECT_EQ(checks.Texts().size(), 1U);
    EXPECT_FALSE(KryTexturePixelImage::ReadImage(other.string()));
    EXPECT_EQ(checks.Texts().size(), 2U) << "another file is another report";

    // One byte more, still broken: the changed file has to be noticed at a path that was already
    // refused.
    WriteTestFile("broken.png", std::string(kPng, 41));
    EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
    EXPECT_EQ(checks.Texts().size(), 3U) << "a file written anew is reported anew";
    WriteTestFile("broken.png", std::string(kPng, sizeof kPng - 1));
    // A refusal may not be kept for good: once the file is whole, the same path gives a picture
    // and no further report.
    EXPECT_TRUE(KryTexturePixelImage::GetImage(path.string())) << "a mended file is read";
    EXPECT_EQ(checks.Texts().size(), 3U);
}

// Outside the test because the handler captures nothing and needs a place that it can reach by
// name.
std::vector<std::pair<std::string, std::string>> gPictureRefusals;

TEST(TextureImage, TellsEachRefusalToItsHandlerWithTheFilesOwnWordsAndReportsNone) {
    const std::string name = "red\x1b[31m.png";
    const std::filesystem::path path = WriteTestFile(name, "no picture");
    // The handler holds for the whole process, so the one before is kept and set again below,
    // before the results are judged. Between the two stand only EXPECT lines, which do not leave
    // the test when they fail.
    const KryPictureRefusalHandler previous =
        KryTexturePixelImage::SetRefusalHandler([](const KryUnicodeString& iPath, const KryUnicodeString& iReason) {
            gPictureRefusals.emplace_back(iPath.Utf8(), iReason.Utf8());
        });
    const CapturedChecks checks;
    for (int time = 0; time < 2; ++time)
        EXPECT_FALSE(KryTexturePixelImage::GetImage(path.string()));
    KryTexturePixelImage::SetRefusalHandler(previous);

    // With a handler set, the refusals go to it instead of the reports.
    EXPECT_THAT(checks.Texts(), testing::IsEmpty());
    // The path arrives with its raw control byte, unlike in a report, where it is escaped: a
    // handler that prints it has to see to that itself.
    const std::pair<std::string, std::string> refusal{
        path.string(), "it is no PNG, JPEG or BMP picture; save it again as a PNG, a JPEG or an uncompressed bitmap, "
                       "or replace it"};
    // Whoever tells the user counts the repeats.
    EXPECT_EQ(gPictureRefusals, (std::vector{refusal, refusal}));
}

/// A picture of a kind that people have, as their programs write it: a photo as a JPEG, or a screenshot as a PNG.
struct PeoplesPicture {
    // Also becomes the name of the test, so it may hold letters and digits but no spaces or
    // hyphens.
    const char* kind;
    int width;
    int height;
    std::optional<JpegLayout> photo; ///< none for a screenshot
    // Sets the tolerance too: pixels may differ by half of it on average, so 14 allows 7.0, and
    // the screenshot's 0 demands equality.
    int grain = 0;
    /// What such a picture takes, as the programs write it.
    std::size_t leastBytes = 0;
    std::size_t mostBytes = 0;
};

// GoogleTest finds this by the type's namespace and prints the kind in its messages, where it
// would otherwise dump the bytes of the structure.
void PrintTo(const PeoplesPicture& iPicture, std::ostream* oStream) {
    *oStream << iPicture.kind;
}

class PicturesThatPeopleHave : public testing::TestWithParam<PeoplesPicture> {};

TEST_P(PicturesThatPeopleHave, AreReadWithTheirPixels) {
    const PeoplesPicture& picture = GetParam();
    const PhotoLike photo(picture.width, picture.height, picture.grain);
    // Used twice, to write the file and to judge the pixels, so that both see the same source.
    const RowWriter rows = [&](int iRow, std::uint8_t* oRgb) {
        if (picture.photo)
            photo.Row(iRow, oRgb);
        else
            ScreenshotRow(picture.width, iRow, oRgb);
    };
    const std::string file = picture.photo ? WriteJpeg(picture.width, picture.height, *picture.photo, rows)
                                           : WritePng(picture.width, picture.height, {}, rows);
    // Checks the sample, not the reader: a change in the writers or the grain that made the files
    // unlike real ones would otherwise let the test pass without trying the reader's limits on
    // sizes that occur.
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
