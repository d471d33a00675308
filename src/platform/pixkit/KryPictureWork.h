#pragma once

#include <cstdint>

/// What the picture decoders have done on one thread, added up: a measure of their work that does not depend on the
/// machine's speed or load, and so bounds what a damaged or hostile file can cost.
struct KryPictureWork {
    /// Bytes of PNG files that their decoder read, its compressed data among them.
    std::uint64_t bytesRead = 0;
    /// Codes of a PNG's compressed data that were read before its picture was allocated, to count the bytes that they
    /// make without making them; only the decoder inflates the data.
    std::uint64_t codesCountedBeforehand = 0;
    /// Rows of pixels that the decoders made, counting each pass of an interlaced PNG.
    std::uint64_t rowsDecoded = 0;
    /// Scans of JPEGs that the decoder began.
    std::uint64_t scans = 0;

    /// This thread's, since it started.
    static KryPictureWork& OfThisThread();

    KryPictureWork& operator+=(const KryPictureWork& iMore) {
        bytesRead += iMore.bytesRead;
        codesCountedBeforehand += iMore.codesCountedBeforehand;
        rowsDecoded += iMore.rowsDecoded;
        scans += iMore.scans;
        return *this;
    }
};
