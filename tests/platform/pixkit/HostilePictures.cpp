#include "platform/pixkit/HostilePictures.h"

#include "support/Pictures.h"

#include <bit>
#include <cstdint>

namespace {

std::string JpegSegment(unsigned char iMarker, const std::string& iContent) {
    const auto length = static_cast<std::uint32_t>(iContent.size() + 2);
    return std::string{'\xFF', static_cast<char>(iMarker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           iContent;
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

} // namespace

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

std::string StoredZlib(const std::string& iBytes, bool iIsFinished) {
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

std::string Png(std::uint32_t iWidth, std::uint32_t iHeight, int iBitDepth, int iColourType, const std::string& iZlib) {
    const std::string header = BigEndian(iWidth) + BigEndian(iHeight) + static_cast<char>(iBitDepth) +
                               static_cast<char>(iColourType) + '\0' + '\0' + '\0';
    return "\x89PNG\r\n\x1A\n" + PngChunk("IHDR", header) + PngChunk("IDAT", iZlib) + PngChunk("IEND", "");
}

std::string Jpeg(std::uint16_t iWidth, std::uint16_t iHeight, std::size_t iScanBytes, int iComponents,
                 bool iIsProgressive, const std::string& iLaterScans) {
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

std::string JpegOfManyScans(std::uint16_t iSide, int iScans) {
    constexpr int kComponents = 3;
    constexpr std::size_t kLongestRun = 32767;
    const std::size_t blocks = std::size_t{iSide} / 8 * (iSide / 8);
    // Runs of the most blocks that a run takes, and then one of the rest: of 2^n blocks and n more bits for the others.
    const std::size_t longRuns = (blocks - 1) / kLongestRun;
    const std::size_t rest = blocks - longRuns * kLongestRun;
    const int restBits = std::bit_width(rest) - 1;
    // The codes of the later scans: 0 for a run of 16,384 blocks and 14 more bits, 10 for the rest.
    std::string runCodes(16, '\0');
    runCodes[0] = 1;
    runCodes[1] = 1;
    std::string scans = JpegSegment(0xC4, '\x11' + runCodes + '\xE0' + static_cast<char>(restBits << 4));
    EntropyBits skipAll;
    for (std::size_t run = 0; run < longRuns; ++run) {
        skipAll.Put(0, 1);
        skipAll.Put(kLongestRun - 16384, 14);
    }
    skipAll.Put(0b10, 2);
    skipAll.Put(static_cast<std::uint32_t>(rest - (std::size_t{1} << restBits)), restBits);
    const std::string skippingData = skipAll.Finished();
    int scanCount = 1;
    for (int component = 1; component <= kComponents; ++component) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            for (const char approximation : {'\x01', '\x10'}) {
                if (scanCount == iScans)
                    break;
                ++scanCount;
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
    return Jpeg(iSide, iSide, blocks * kComponents / 8, kComponents, true, scans);
}

std::string AfterTheStart(const std::string& iFile, const std::string& iBytes) {
    return iFile.substr(0, 2) + iBytes + iFile.substr(2);
}

std::string FlatJpeg(std::uint16_t iWidth, std::uint16_t iHeight) {
    return Jpeg(iWidth, iHeight, std::size_t{iWidth} / 8 * (iHeight / 8) / 4);
}

std::vector<HostilePicture> HostilePictures() {
    // A progressive picture's coefficients are held while its scans are read: those of 4,096 x 4,096 in colour, which
    // a file refused after its first scan has filled, take 96 MiB alone.
    constexpr double kHundredMegabytes = 100;
    // Read, it takes its pixels and, while they are made, its coefficients: 64 and 96 MiB.
    constexpr double kOnlyFirstCoefficientsRead = 64 + 96 + 8;
    // After its last row, the decoder would inflate the rest of the stream, here up to a gigabyte; it reads what is
    // left of the rows' data, and then only a little.
    constexpr double kRowsFollowed = 95;
    constexpr std::uint64_t kReadAfterTheRows = 64 * 1024;
    constexpr std::uint64_t kAnyBytes = UINT64_MAX;
    const std::string onlyFirstCoefficients = Jpeg(4096, 4096, 4096 / 8 * 4096 / 8 * 3 / 8, 3, true);
    const std::string rgbaRows(60 * 1024, '\0');
    return {
        {"png_beyond_a_side", "a PNG of 24,000 x 24,000 with 60 KB of pixels",
         Png(24000, 24000, 8, 6, StoredZlib(rgbaRows, false)), false, kHundredMegabytes, 0, kAnyBytes},
        {"png_short", "a PNG of 16,384 x 16,384 with 1 MB of pixels",
         Png(16384, 16384, 8, 6, StoredZlib(std::string(1000 * 1000, '\0'), false)), false, kHundredMegabytes, 0,
         kAnyBytes},
        {"png_repeats_one_bit", "a PNG of 16,384 x 16,384 in one bit whose 200 KB of repeats would fill it",
         Png(16384, 16384, 1, 0, RepeatedZeros(200 * 1024)), false, kHundredMegabytes, 0, kAnyBytes},
        {"png_repeats", "a PNG of 16,384 x 16,384 whose 1 MB of repeats would fill a sixth of it",
         Png(16384, 16384, 8, 6, RepeatedZeros(1000 * 1000)), false, kHundredMegabytes, 0, kAnyBytes},
        {"png_dense_repeats", "a PNG of 16,384 x 16,384 whose 1 MB of repeats in two bits would fill it",
         Png(16384, 16384, 8, 6, DenselyRepeatedZeros(1000 * 1000)), false, kHundredMegabytes, 0, kAnyBytes},
        {"png_pixel_followed", "a PNG of one pixel followed by 1 MB of repeats",
         Png(1, 1, 8, 0, DenselyRepeatedZeros(1000 * 1000)), true, kRowsFollowed, 1, kReadAfterTheRows},
        {"png_followed", "a PNG of 4,096 x 4,096 followed by 1 MB of repeats",
         Png(4096, 4096, 8, 0, DenselyRepeatedZeros(1000 * 1000)), true, kRowsFollowed, 4096, kReadAfterTheRows},
        {"jpeg_beyond_a_side", "a JPEG of 24,000 x 24,000 with 60 KB of data", Jpeg(24000, 24000, 60 * 1024), false,
         kHundredMegabytes, 0, kAnyBytes},
        {"jpeg_far_beyond_a_side", "a JPEG of 65,500 x 65,500 with 430 KB of data", Jpeg(65500, 65500, 430 * 1024),
         false, kHundredMegabytes, 0, kAnyBytes},
        {"jpeg_short", "a JPEG of 16,384 x 16,384 whose data fills half of it", Jpeg(16384, 16384, 512 * 1024), false,
         kHundredMegabytes, 0, kAnyBytes},
        {"jpeg_first_coefficients", "a progressive JPEG of 4,096 x 4,096 in colour with only its first coefficients",
         onlyFirstCoefficients, true, kOnlyFirstCoefficientsRead, 4096, kAnyBytes},
        {"jpeg_marker_without_length", "the same after a marker without a length",
         AfterTheStart(onlyFirstCoefficients, "\xFF\x01"), true, kOnlyFirstCoefficientsRead, 4096, kAnyBytes},
        {"jpeg_restart_marker", "the same after a restart marker", AfterTheStart(onlyFirstCoefficients, "\xFF\xD0"),
         true, kOnlyFirstCoefficientsRead, 4096, kAnyBytes},
        {"jpeg_many_scans", "a progressive JPEG of 4,096 x 4,096 in colour with 379 scans", JpegOfManyScans(), false,
         kHundredMegabytes, 0, kAnyBytes},
    };
}
