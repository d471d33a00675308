/*
 * Builds JPEGs in memory, cuts, pads or patches their bytes, and tests that broken ones are
 * refused early and in the right words while sound ones are still read. Photo pairs a written file
 * with the rows it came from, so that decoded pixels can be compared with their source. A case
 * goes through a test file on the disk, either to KryTexturePixelImage::ReadImage, with
 * CapturedChecks collecting the reports, or to CostOfReading, which also tells the memory and the
 * scans taken. The cases of a loop reuse a file name, so one has to be read before the next is
 * written.
 */
#include "platform/pixkit/KryTexturePixelImage.h"

#include "platform/pixkit/HostilePictures.h"
#include "platform/pixkit/PictureWriters.h"
#include "platform/pixkit/ReadingCost.h"

#include "support/Checks.h"
#include "support/TestMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

/// What a refused picture may take: the file itself and the decoder's tables, far below its pixels.
constexpr double kMostMebibytesOfARefusal = 40.0;

// Compared with the whole rest of a report after the path, so this wording and the reader's have
// to change together, and no general advice may follow it.
constexpr std::string_view kEndsEarly = "the JPEG file ends early, as an interrupted download or copy leaves it: fetch "
                                        "it again, or save it again from the program that made it";

constexpr std::string_view kEndOfImage = "\xFF\xD9";

/// A photo as a camera or an editor writes it.
struct Photo {
    // Members are initialised in the order of their declaration. WriteJpeg runs here and calls
    // back into Rows(), which reads content, so content has to stay declared before file.
    Photo(int iWidth, int iHeight, const JpegLayout& iLayout, int iGrain)
        : width(iWidth), height(iHeight), content(iWidth, iHeight, iGrain),
          file(WriteJpeg(iWidth, iHeight, iLayout, Rows())) {}

    // The writer points to this Photo instead of copying its pixels, so it may be used only while
    // the Photo lives.
    RowWriter Rows() const {
        return [this](int iRow, std::uint8_t* oRgb) { content.Row(iRow, oRgb); };
    }

    int width;
    int height;
    PhotoLike content;
    std::string file;
};

/// A picture of one grey, which arithmetic coding packs into a few bytes whatever its size.
std::string FlatArithmeticJpeg(int iSide) {
    // With one component a pixel is one byte, so iSide bytes fill a row.
    return WriteJpeg(iSide, iSide, {.isArithmetic = true, .components = 1},
                     [iSide](int, std::uint8_t* oGrey) { std::fill_n(oGrey, iSide, 0x80); });
}

std::string CutAtHalf(const std::string& iFile) {
    return iFile.substr(0, iFile.size() / 2);
}

/// The file followed by zeros up to that size, as a download tool that reserves the whole file leaves it when the
/// download breaks off.
std::string PaddedWithZerosTo(const std::string& iFile, std::size_t iSize) {
    // iSize may not be below the size of the file: the unsigned difference would wrap to a huge
    // length and the string would throw.
    return iFile + std::string(iSize - iFile.size(), '\0');
}

/// What a phone appends to a photo: a short video, whose bytes hold those of markers as well.
std::string AppendedVideo() {
    // The length of 4 is given because the text starts with zeros, at which a plain C string would
    // end.
    std::string video = std::string("\0\0\0\x18", 4) + "ftypmp42isom";
    std::uint32_t noise = 12345;
    for (int byte = 0; byte < 200000; ++byte) {
        // The fixed seed and the unsigned wrap at 32 bits give the same bytes in every run. The
        // high byte is taken because the low bits of such a generator repeat after a short period.
        noise = noise * 1664525U + 1013904223U;
        video += static_cast<char>(noise >> 24);
    }
    // Chance alone may leave a marker out of the noise, so the tail adds a start of image, a start
    // of scan and an end marker for certain. A reader that looked for the last end marker of the
    // file would go past the photo's own.
    return video + "\xFF\xD8\xFF\xDA\0\x02" + std::string(kEndOfImage) + std::string(1000, '\xFF');
}

TEST(JpegPicture, ThatEndsEarlyIsRefusedBeforeItsPixelsAreAllocatedWithWhatToDo) {
    // At 4 bytes a pixel the three would take 128, 256 and 64 MiB, each well above the bound of 40
    // MiB, so allocating the pixels before the refusal shows in the cost.
    const Photo panorama(8192, 4096, {.quality = 80, .isProgressive = true}, 14);
    const Photo photo(8192, 8192, {.quality = 60}, 10);
    const Photo arithmetic(4096, 4096, {.quality = 80, .isArithmetic = true}, 14);
    // The last case declares a table segment of 0x05D9 = 1497 bytes and holds 5 of them, the
    // length field included. The missing bytes have to be reported, not the bad table.
    const struct {
        const char* what;
        std::string file;
    } cut[] = {
        {"a progressive panorama of 8192 x 4096 cut at half", CutAtHalf(panorama.file)},
        {"the same padded with zeros to its length", PaddedWithZerosTo(CutAtHalf(panorama.file), panorama.file.size())},
        {"the same cut before its first scan", panorama.file.substr(0, panorama.file.find("\xFF\xDA"))},
        {"a baseline photo of 8192 x 8192 cut at half", CutAtHalf(photo.file)},
        {"the same padded with zeros to its length", PaddedWithZerosTo(CutAtHalf(photo.file), photo.file.size())},
        {"an arithmetic-coded photo of 4096 x 4096 cut at half", CutAtHalf(arithmetic.file)},
        {"a JPEG that ends within a Huffman table of too many codes",
         std::string("\xFF\xD8\xFF\xC4\x05\xD9\x01\x28\xD9", 9)},
    };
    for (const auto& [what, file] : cut) {
        const std::filesystem::path path = WriteTestFile("download.jpg", file);
        const ReadingCost cost = CostOfReading(path);
        EXPECT_FALSE(cost.isRead) << what;
        // A negative figure means that the measured reading itself failed; without this line it
        // would pass the upper bound below.
        EXPECT_GE(cost.mebibytes, 0.0) << what << ": the reading failed";
        EXPECT_LT(cost.mebibytes, kMostMebibytesOfARefusal * kSanitizersShare) << what;
        EXPECT_EQ(std::string_view(cost.report.data()),
                  "Image not read: " + path.string() + ": " + std::string(kEndsEarly))
            << what;
    }
}

TEST(JpegPicture, IsJudgedAndReadByWhatPrecedesItsEndMarkerAlone) {
    const Photo photo(1024, 768, {.quality = 90, .isProgressive = true}, 8);
    // The reference for the files below. It is asserted to be close to its source first, or two
    // equally wrong pictures would compare as equal.
    const QoUnknownPtr<KryPixelImage> bare =
        KryTexturePixelImage::ReadImage(WriteTestFile("bare.jpg", photo.file).string());
    ASSERT_TRUE(bare);
    ASSERT_LT(MeanDifference(photo.width, photo.height, photo.Rows(), bare->GetPixels()), 4.0);
    const struct {
        const char* what;
        std::string file;
    } followed[] = {
        {"a photo followed by a phone's video", photo.file + AppendedVideo()},
        {"a photo followed by zeros", PaddedWithZerosTo(photo.file, 8 << 20)},
    };
    for (const auto& [what, file] : followed) {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image =
            KryTexturePixelImage::ReadImage(WriteTestFile("followed.jpg", file).string());
        ASSERT_TRUE(image) << what << ": " << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        // Equality byte for byte, not a small difference: both files hold the same data up to the
        // end marker, so a single byte that differs means that what follows had an influence.
        EXPECT_TRUE(std::ranges::equal(image->GetPixels(), bare->GetPixels())) << what;
    }

    // What follows the marker would have let each pass the bound of what its data can hold.
    const Photo large(8192, 8192, {.quality = 60}, 10);
    // A twentieth of the data precedes the end marker, while the padding below restores the full
    // file size. The picture's 1572864 blocks are 1024 x 1024 of brightness and twice 512 x 512 of
    // colour, far more than that twentieth can hold.
    const std::string twentieth = large.file.substr(0, large.file.size() / 20) + std::string(kEndOfImage);
    const struct {
        const char* what;
        std::string file;
        std::string_view reason;
    } refused[] = {
        {"an arithmetic-coded picture of 8192 x 8192 followed by 8 MB of zeros",
         PaddedWithZerosTo(FlatArithmeticJpeg(8192), 8 << 20),
         "the arithmetic-coded JPEG takes 256 MiB to read, from a picture of "},
        {"a photo of 8192 x 8192 cut at a twentieth, closed by its end marker and padded with zeros to its length",
         PaddedWithZerosTo(twentieth, large.file.size()), "the picture declares 1572864 blocks of 8 x 8 pixels"},
    };
    for (const auto& [what, file, reason] : refused) {
        const std::filesystem::path path = WriteTestFile("padded.jpg", file);
        const ReadingCost cost = CostOfReading(path);
        EXPECT_FALSE(cost.isRead) << what;
        EXPECT_GE(cost.mebibytes, 0.0) << what << ": the reading failed";
        EXPECT_LT(cost.mebibytes, kMostMebibytesOfARefusal * kSanitizersShare) << what;
        EXPECT_TRUE(std::string_view(cost.report.data())
                        .starts_with("Image not read: " + path.string() + ": " + std::string(reason)))
            << cost.report.data();
    }
}

TEST(JpegPicture, IsReadDespiteAWarningThatLeavesEveryRowWhole) {
    const Photo photo(301, 203, {.quality = 95}, 0);
    // Two bytes of start marker, two of segment marker and two of length precede the name, which
    // ends at offset 10. The revision patched below therefore starts at offset 11.
    ASSERT_EQ(photo.file.substr(6, 5), std::string("JFIF\0", 5));
    constexpr std::size_t kRevision = 11; // its major number, then its minor
    std::string laterRevision = photo.file;
    laterRevision[kRevision] = 2;
    laterRevision[kRevision + 1] = 1;
    {
        const CapturedChecks checks;
        const QoUnknownPtr<KryPixelImage> image =
            KryTexturePixelImage::ReadImage(WriteTestFile("revision.jpg", laterRevision).string());
        ASSERT_TRUE(image) << (checks.Texts().empty() ? "" : checks.Texts()[0]);
        EXPECT_LT(MeanDifference(photo.width, photo.height, photo.Rows(), image->GetPixels()), 2.0);
        // A picture that is read has to stay silent: the decoder's warning may not become a
        // report.
        EXPECT_TRUE(checks.Texts().empty());
    }
}

TEST(JpegPicture, ThatIsCutShortAndClosedByItsEndMarkerIsToldThatItEndsEarlyButOneDamagedInItsScanIsNot) {
    const Photo photo(301, 203, {.quality = 95}, 0);
    const Photo progressive(301, 203, {.quality = 95, .isProgressive = true}, 0);
    const Photo restarted(301, 203, {.quality = 95, .restartInterval = 7}, 0);
    // The last restart marker of the scan, which the end of the image follows closest.
    std::size_t lastRestart = std::string::npos;
    // The search starts at the first scan, since the tables before it may hold the same pairs by
    // chance. The condition keeps the byte after the 0xFF within the file.
    for (std::size_t at = restarted.file.find("\xFF\xDA") + 1; at + 1 < restarted.file.size(); ++at) {
        // The mask drops the low three bits, so 0xD0 to 0xD7 match, while the end marker 0xD9
        // gives 0xD8 and does not.
        if (restarted.file[at] == '\xFF' && (restarted.file[at + 1] & 0xF8) == 0xD0)
            lastRestart = at;
    }
    ASSERT_NE(lastRestart, std::string::npos);
    const int restartNumber = restarted.file[lastRestart + 1] & 0x07;
    std::string reservedForRestart = restarted.file;
    reservedForRestart[lastRestart + 1] = '\x02';
    // The first part is the decoder's own warning, which names the restart number that it
    // expected; the reader's general advice follows. Data that is there but wrong may not be
    // called a file that ends early.
    const std::string damaged = "Corrupt JPEG data: found marker 0x02 instead of RST" + std::to_string(restartNumber) +
                                "; save it again as a PNG, a JPEG or an uncompressed bitmap, or replace it";
    const struct {
        const char* what;
        std::string file;
        std::string reason;
    } refused[] = {
        // The decoder would fill the rest with grey.
        {"a baseline photo cut at half", CutAtHalf(photo.file) + std::string(kEndOfImage), std::string(kEndsEarly)},
        {"a progressive photo cut at half", CutAtHalf(progressive.file) + std::string(kEndOfImage),
         std::string(kEndsEarly)},
        {"a photo of restart intervals cut before a restart marker",
         restarted.file.substr(0, lastRestart) + std::string(kEndOfImage), std::string(kEndsEarly)},
        // A reserved marker has no length: what follows it is no segment to pass over.
        {"a photo of restart intervals with a reserved marker for a restart marker", reservedForRestart, damaged},
    };
    for (const auto& [what, file, reason] : refused) {
        const std::filesystem::path path = WriteTestFile("closed.jpg", file);
        const ReadingCost cost = CostOfReading(path);
        EXPECT_FALSE(cost.isRead) << what;
        EXPECT_EQ(std::string_view(cost.report.data()), "Image not read: " + path.string() + ": " + reason) << what;
    }
}

TEST(JpegPicture, CutAnywhereAndClosedByItsEndMarkerIsNeverToldInTheDecodersWords) {
    const struct {
        const char* name;
        JpegLayout layout;
    } photos[] = {
        {"baseline", {.quality = 90}},
        {"progressive", {.quality = 90, .isProgressive = true}},
        {"restarted", {.quality = 90, .restartInterval = 1}},
        {"progressive-restarted", {.quality = 90, .isProgressive = true, .restartInterval = 1}},
    };
    for (const auto& [name, layout] : photos) {
        const Photo photo(96, 64, layout, 3);
        // Written empty just to learn the path; the loop writes the cuts under the same name.
        const std::string path = WriteTestFile(std::string(name) + ".jpg", "").string();
        // Every byte of the segments before the first scan, and some of the scans.
        const std::size_t firstData = photo.file.find("\xFF\xDA") + 14;
        // Starts after the start marker. A cut at two bytes before the end would give the whole
        // file back with its end marker, so the loop stops short of it.
        for (std::size_t cut = 2; cut + 2 < photo.file.size(); cut += cut < firstData ? 1 : 7) {
            WriteTestFile(std::string(name) + ".jpg", photo.file.substr(0, cut) + std::string(kEndOfImage));
            const CapturedChecks checks;
            // A progression may stop after any of its scans, and is then read as it stands.
            if (KryTexturePixelImage::ReadImage(path)) {
                EXPECT_TRUE(layout.isProgressive) << name << " cut at " << cut;
                continue;
            }
            ASSERT_EQ(checks.Texts().size(), 1U) << name << " cut at " << cut;
            // "Image not read: " has 16 characters and the colon and space after the path 2 more,
            // which makes 18. The 144 blocks below are 12 x 8 of brightness and twice 6 x 4 of
            // colour.
            const std::string_view reason = std::string_view(checks.Texts()[0]).substr(path.size() + 18);
            // The data of its first scan may also be too short for the blocks of the picture.
            EXPECT_TRUE(reason == kEndsEarly || reason.starts_with("the picture declares 144 blocks"))
                << name << " cut at " << cut << ": " << reason;
        }
    }
}

TEST(JpegPicture, OfAHundredScansIsReadAndOfOneMoreIsRefusedBeforeItsFirstScanIsRead) {
    const ReadingCost hundred = CostOfReading(WriteTestFile("hundred.jpg", JpegOfManyScans(64, 100)));
    EXPECT_TRUE(hundred.isRead) << hundred.report.data();
    EXPECT_EQ(hundred.work.scans, 100U);
    const std::filesystem::path path = WriteTestFile("more.jpg", JpegOfManyScans(64, 101));
    const ReadingCost more = CostOfReading(path);
    EXPECT_FALSE(more.isRead);
    // The counter stands at 1, not at 101: the scans were counted before they were decoded.
    EXPECT_EQ(more.work.scans, 1U);
    EXPECT_EQ(std::string_view(more.report.data()),
              "Image not read: " + path.string() +
                  ": the JPEG has more than 100 scans, where an ordinary progressive one has about ten: save it again "
                  "as a baseline JPEG, which has one");
}

TEST(JpegPicture, OfMoreThanAHundredScansIsRefusedBeforeItsPixelsAreAllocated) {
    // At this side the pixels alone would take 256 MiB, so the memory bound tells whether the
    // scans were counted before the allocation.
    const std::filesystem::path path = WriteTestFile("scans.jpg", JpegOfManyScans(8192));
    const ReadingCost cost = CostOfReading(path);
    EXPECT_FALSE(cost.isRead);
    EXPECT_GE(cost.mebibytes, 0.0) << "the reading failed";
    EXPECT_LT(cost.mebibytes, kMostMebibytesOfARefusal * kSanitizersShare);
    EXPECT_LE(cost.work.scans, 1U);
    EXPECT_EQ(std::string_view(cost.report.data()),
              "Image not read: " + path.string() +
                  ": the JPEG has more than 100 scans, where an ordinary progressive one has about ten: save it again "
                  "as a baseline JPEG, which has one");
}

} // namespace
