#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Pictures written byte by byte, to hold what no encoder writes: a size that the data cannot fill, data that inflates a
// thousandfold, scans by the hundred.

/// The number in four bytes, the highest first.
std::string BigEndian(std::uint32_t iValue);

/// A PNG chunk of that type and content, with its length and its sum.
std::string PngChunk(const std::string& iType, const std::string& iData);

/// A zlib stream that stores the bytes without compression; an unfinished one lacks its last block and its sum.
std::string StoredZlib(const std::string& iBytes, bool iIsFinished = true);

/// A zlib stream, in deflate's fixed codes, of a zero byte and then as many repeats of it, 258 at a time, as its
/// body has bytes times 1000 / 8: the densest that the fixed codes pack. It is left unfinished.
std::string RepeatedZeros(std::size_t iBytes);

/// A zlib stream of a zero byte and then repeats of it, 258 at a time, in one block of codes of its own where a repeat
/// takes two bits: the densest that deflate packs, 1032 bytes a byte of its body, which has that many bytes. It is
/// left unfinished.
std::string DenselyRepeatedZeros(std::size_t iBytes);

/// A PNG of one image data chunk that holds that zlib stream.
std::string Png(std::uint32_t iWidth, std::uint32_t iHeight, int iBitDepth, int iColourType, const std::string& iZlib);

/// A JPEG in grey, or in three components without subsampling, whose Huffman tables have one code of one bit each:
/// a zero difference of the first coefficient, and the end of the block. A scan of zero bytes thus has four blocks a
/// byte; a sequential one stops after its first coefficient, a progressive one has only the scan of first
/// coefficients, unless later scans follow it.
std::string Jpeg(std::uint16_t iWidth, std::uint16_t iHeight, std::size_t iScanBytes, int iComponents = 1,
                 bool iIsProgressive = false, const std::string& iLaterScans = "");

/// A progressive JPEG of that side in colour, of 379 scans: its first coefficients, then each of the others of each
/// component in two scans of successive approximation. Each of these skips all blocks of its component in runs of
/// blocks at their end. Of 4,096 x 4,096, it takes about 110 KB, a later scan skipping 262,144 blocks in nine runs and
/// 16 bytes; of 8,192 x 8,192, about 420 KB. Of fewer scans, it ends after the first iScans, as a progression may.
std::string JpegOfManyScans(std::uint16_t iSide = 4096, int iScans = 379);

/// Puts bytes right after the start of the image.
std::string AfterTheStart(const std::string& iFile, const std::string& iBytes);

/// A sequential JPEG of one grey whose scan fills it, and no more.
std::string FlatJpeg(std::uint16_t iWidth, std::uint16_t iHeight);

/// A file of at most a megabyte that makes a reader of pictures do far more than its size asks, or hold far more.
struct HostilePicture {
    const char* name; ///< a word or two, for a benchmark
    const char* what;
    std::string file;
    bool isRead;
    /// What reading it may take, at most: the growth of the resident memory at its peak, in MiB, the rows of pixels
    /// that the decoder makes and the bytes of a PNG that it reads.
    double mostMebibytes;
    std::uint64_t mostRows;
    std::uint64_t mostBytesRead;
};

/// Each kind that the library must read or refuse within those bounds.
std::vector<HostilePicture> HostilePictures();
