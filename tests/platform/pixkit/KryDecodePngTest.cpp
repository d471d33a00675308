#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/HostilePictures.h"
#include "platform/pixkit/PictureWriters.h"
#include "platform/pixkit/ReadingCost.h"

#include "support/Checks.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// What a refused picture may take: the file itself and the decoder's tables, far below its pixels.
constexpr double kMostMebibytesOfARefusal = 40.0;

constexpr std::string_view kEndsEarly = "the PNG file ends early, as an interrupted download or copy leaves it: fetch "
                                        "it again, or save it again from the program that made it";

constexpr std::size_t kSignatureAndHeader = 8 + 25;

/// A picture as people's programs write it as a PNG: a photo of fine grain, 95 MiB decoded from 24 MB, or a
/// screenshot of flat panels, 127 MiB decoded from a thousand times less.
struct Picture {
    const char* what;
    int width;
    int height;
    RowWriter rows;
    std::string file;
};

Picture Photo() {
    constexpr int kSide = 5000;
    static const PhotoLike photo(kSide, kSide, 1);
    const RowWriter rows = [](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); };
    return {"a photo of 5000 x 5000", kSide, kSide, rows, WritePng(kSide, kSide, {}, rows)};
}

Picture Screenshot() {
    constexpr int kWidth = 7680;
    constexpr int kHeight = 4320;
    const RowWriter rows = [](int iRow, std::uint8_t* oRgb) { ScreenshotRow(kWidth, iRow, oRgb); };
    return {"a screenshot of 7680 x 4320", kWidth, kHeight, rows, WritePng(kWidth, kHeight, {}, rows)};
}

std::string CutAtHalf(const std::string& iFile) {
    return iFile.substr(0, iFile.size() / 2);
}

/// The file followed by zeros up to that size, as a download tool that reserves the whole file leaves it when the
/// download breaks off.
std::string PaddedWithZerosTo(const std::string& iFile, std::size_t iSize) {
    return iFile + std::string(iSize - iFile.size(), '\0');
}

/// Its bytes from that one on inverted, as a disk or a network that fails garbles them.
std::string Garbled(std::string iFile, std::size_t iFrom, std::size_t iCount) {
    for (std::size_t at = iFrom; at < iFrom + iCount; ++at)
        iFile[at] = static_cast<char>(~iFile[at]);
    return iFile;
}

/// Each, written once.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures{Photo(), Screenshot()};
    return pictures;
}

TEST(PngPicture, ThatEndsEarlyOrIsDamagedIsRefusedBeforeItsPixelsAreAllocated) {
    for (const Picture& picture : Pictures()) {
        const std::string& file = picture.file;
        const struct {
            std::string what;
            std::string file;
            std::string_view reason;
        } refused[] = {
            {"cut at half", CutAtHalf(file), kEndsEarly},
            {"cut at half and padded with zeros to its length", PaddedWithZerosTo(CutAtHalf(file), file.size()),
             kEndsEarly},
            {"cut at its last byte and padded", PaddedWithZerosTo(file.substr(0, file.size() - 1), file.size()),
             kEndsEarly},
            {"cut after its header", file.substr(0, kSignatureAndHeader), kEndsEarly},
            {"garbled in its middle", Garbled(file, file.size() / 2, 16), "the PNG is damaged in its chunk at byte "},
        };
        for (const auto& [what, cut, reason] : refused) {
            SCOPED_TRACE(std::string(picture.what) + " " + what);
            const std::filesystem::path path = WriteTestFile("download.png", cut);
            const ReadingCost cost = CostOfReading(path);
            EXPECT_FALSE(cost.isRead);
            EXPECT_GE(cost.mebibytes, 0.0) << "the reading failed";
            EXPECT_LT(cost.mebibytes, kMostMebibytesOfARefusal * kSanitizersShare);
            EXPECT_EQ(cost.work.rowsDecoded, 0U);
            EXPECT_TRUE(std::string_view(cost.report.data())
                            .starts_with("Image not read: " + path.string() + ": " + std::string(reason)))
                << cost.report.data();
        }
    }

    // The length of a chunk that runs beyond the file is a cut too, whatever the chunk.
    const std::string pixel = Png(1, 1, 8, 0, StoredZlib(std::string(2, '\0')));
    const std::string longer =
        pixel.substr(0, kSignatureAndHeader) + BigEndian(0x7FFFFFF0) + pixel.substr(kSignatureAndHeader + 4);
    const std::string path = WriteTestFile("longer.png", longer).string();
    const CapturedChecks checks;
    EXPECT_FALSE(KryTexturePixelImage::ReadImage(path));
    EXPECT_EQ(checks.Texts(), std::vector<std::string>{"Image not read: " + path + ": " + std::string(kEndsEarly)});
}

TEST(PngPicture, ThatIsWholeIsReadWithItsPixelsInflatingItsDataOnce) {
    for (const Picture& picture : Pictures()) {
        SCOPED_TRACE(picture.what);
        const std::filesystem::path path = WriteTestFile("whole.png", picture.file);
        const ReadingCost cost = CostOfReading(path, -1, [&](const KryPixelImage& iImage) {
            return iImage.GetWidth() == picture.width && iImage.GetHeight() == picture.height &&
                   MeanDifference(picture.width, picture.height, picture.rows, iImage.GetPixels()) == 0.0;
        });
        EXPECT_TRUE(cost.isRead) << cost.report.data();
        EXPECT_TRUE(cost.isAsExpected);
        EXPECT_EQ(cost.work.rowsDecoded, static_cast<std::uint64_t>(picture.height));
        // A picture far larger than its data is checked beforehand from the data's codes, which for flat panels make
        // hundreds of bytes each: a check that costs far less than inflating it once more.
        const double storedBytes = (3.0 * picture.width + 1) * picture.height;
        if (picture.file.size() * 100 < storedBytes)
            EXPECT_LT(static_cast<double>(cost.work.codesCountedBeforehand), storedBytes / 100);
        else
            EXPECT_EQ(cost.work.codesCountedBeforehand, 0U);
    }
}

TEST(PngPicture, SkipsAChunkOfTextThatIsDamagedAndWhatFollowsItsEnd) {
    const std::string pixel = Png(2, 1, 8, 0, StoredZlib(std::string("\0\x10\x20", 3)));
    std::string damagedText = PngChunk("tEXt", std::string("Comment\0made by hand", 20));
    damagedText[damagedText.size() - 1] ^= 1;
    const struct {
        const char* what;
        std::string file;
    } read[] = {
        {"a damaged text before the image data",
         pixel.substr(0, kSignatureAndHeader) + damagedText + pixel.substr(kSignatureAndHeader)},
        {"bytes after its end", pixel + std::string(1000, '\x55')},
    };
    for (const auto& [what, file] : read) {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image =
            KryTexturePixelImage::ReadImage(WriteTestFile("text.png", file).string());
        ASSERT_TRUE(image) << what << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_EQ(std::vector<int>(image->GetPixels().begin(), image->GetPixels().end()),
                  (std::vector<int>{16, 16, 16, 255, 32, 32, 32, 255}))
            << what;
    }
}

} // namespace
