#include "platform/pixkit/KryInflatedCount.h"

#include "platform/pixkit/HostilePictures.h"
#include "platform/pixkit/PictureWriters.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// What the inflater makes of the stream before it ends, breaks or runs out.
std::uint64_t InflatedByZlib(const std::string& iStream) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return 0;
    std::array<Bytef, 64 * 1024> scratch{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(iStream.data()));
    stream.avail_in = static_cast<uInt>(iStream.size());
    int status = Z_OK;
    do {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        status = inflate(&stream, Z_NO_FLUSH);
    } while (status == Z_OK && (stream.avail_out == 0 || stream.avail_in > 0));
    const std::uint64_t inflated = stream.total_out;
    inflateEnd(&stream);
    return inflated;
}

std::string Compressed(const std::string& iBytes, int iLevel) {
    uLongf size = compressBound(static_cast<uLong>(iBytes.size()));
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(iBytes.data()),
              static_cast<uLong>(iBytes.size()), iLevel);
    stream.resize(size);
    return stream;
}

/// The stored rows of a picture in red, green and blue, each after its filter byte, here none.
std::string StoredRows(int iWidth, int iHeight, const RowWriter& iRow) {
    std::string rows;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(iWidth) * 3);
    for (int y = 0; y < iHeight; ++y) {
        iRow(y, row.data());
        rows += '\0';
        rows.append(row.begin(), row.end());
    }
    return rows;
}

/// The stream in pieces as image data chunks hold it, of uneven sizes, some empty or of a byte, so that codes and
/// stored blocks run across them.
KryInflatedCount Counted(const std::string& iStream) {
    constexpr std::size_t kSizes[] = {1, 0, 7, 8192, 3, 65536, 1, 5000};
    std::vector<std::string_view> pieces;
    const std::string_view stream(iStream);
    for (std::size_t at = 0, size = 0; at < stream.size(); ++size) {
        pieces.push_back(stream.substr(at, kSizes[size % std::size(kSizes)]));
        at += pieces.back().size();
    }
    return KryCountInflatedBytes(pieces, UINT64_MAX);
}

TEST(InflatedCount, IsWhatTheInflaterMakesOfAStreamWholeCutOrDamaged) {
    constexpr int kWidth = 400;
    constexpr int kHeight = 64;
    const PhotoLike photo(kWidth, kHeight, 6);
    const std::string photoRows =
        StoredRows(kWidth, kHeight, [&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); });
    const std::string screenshotRows =
        StoredRows(kWidth, kHeight, [](int iRow, std::uint8_t* oRgb) { ScreenshotRow(kWidth, iRow, oRgb); });
    const struct {
        const char* what;
        std::string stream;
    } streams[] = {
        {"a photo, compressed the fastest way", Compressed(photoRows, 1)},
        {"a photo, compressed the usual way", Compressed(photoRows, 6)},
        {"a screenshot, compressed the tightest way", Compressed(screenshotRows, 9)},
        {"a photo, stored", Compressed(photoRows, 0)},
        {"nothing", Compressed("", 6)},
        {"stored blocks of another encoder, unfinished", StoredZlib(photoRows, false)},
        {"repeats in the fixed codes", RepeatedZeros(2000)},
        {"repeats in codes of their own", DenselyRepeatedZeros(2000)},
    };
    for (const auto& [what, stream] : streams) {
        SCOPED_TRACE(what);
        const KryInflatedCount whole = Counted(stream);
        ASSERT_EQ(whole.bytes, InflatedByZlib(stream));
        EXPECT_GT(whole.codes, 0U);

        const std::size_t step = std::max<std::size_t>(stream.size() / 97, 1);
        for (std::size_t length = 0; length < stream.size(); length += step)
            ASSERT_EQ(Counted(stream.substr(0, length)).bytes, InflatedByZlib(stream.substr(0, length)))
                << "cut after " << length << " bytes";
        // Every bit of the start, where a block gives its codes, and bytes further on; past the header, which may give
        // a window that the inflater outgrows while it makes many bytes at once.
        std::vector<std::pair<std::size_t, int>> damages;
        for (std::size_t at = 2; at < std::min<std::size_t>(stream.size(), 50); ++at) {
            for (int bit = 0; bit < 8; ++bit)
                damages.emplace_back(at, bit);
        }
        std::uint32_t noise = 12345;
        for (int damage = 0; damage < 100 && stream.size() > 2; ++damage) {
            noise = noise * 1664525U + 1013904223U;
            damages.emplace_back(2 + noise % (stream.size() - 2), noise >> 29);
        }
        for (const auto& [at, bit] : damages) {
            std::string damaged = stream;
            damaged[at] = static_cast<char>(damaged[at] ^ 1 << bit);
            ASSERT_EQ(Counted(damaged).bytes, InflatedByZlib(damaged)) << "bit " << bit << " of byte " << at;
        }
    }

    // The screenshot's matches make many bytes each; a photo's literals, one.
    EXPECT_LT(Counted(streams[2].stream).codes * 50, screenshotRows.size());
    EXPECT_GT(Counted(streams[1].stream).codes * 2, photoRows.size());
}

TEST(InflatedCount, StopsOnceItHasEnoughAndAtAMatchBeyondTheWindowOrTheStart) {
    const std::string stream = DenselyRepeatedZeros(100000);
    const std::vector<std::string_view> pieces{stream};
    const KryInflatedCount enough = KryCountInflatedBytes(pieces, 1000000);
    EXPECT_GE(enough.bytes, 1000000U);
    EXPECT_LT(enough.bytes, 1000000U + 258);
    EXPECT_LT(enough.codes, 1000000U / 200);

    // Fixed codes: the literal 0, then a match of 3 bytes at a distance of 2, before the stream's start.
    const std::string tooFarBack("\x78\x01\x63\x00\x42\x00", 6);
    EXPECT_EQ(Counted(tooFarBack).bytes, 1U);
    EXPECT_EQ(InflatedByZlib(tooFarBack), 1U);
    // A window of 256 bytes, after 300 bytes stored: a match at a distance of 257 reaches beyond it.
    std::string beyondTheWindow = StoredZlib(std::string(300, 'a')).substr(0, 2 + 5 + 300);
    beyondTheWindow[0] = '\x08';
    beyondTheWindow[1] = '\x1D';
    beyondTheWindow[2] = '\0'; // not the last block
    // The fixed codes after it: a match of 3 at 257, the distance code 16 with 7 extra bits of 0, then the end.
    beyondTheWindow += std::string("\x03\x06\x00\x00", 4);
    EXPECT_EQ(Counted(beyondTheWindow).bytes, 300U);
}

} // namespace
