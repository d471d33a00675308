/*
 * Fills in a picture's size and pixels or the reason for its refusal. Allocate puts the size to
 * Admits first and sets width and height only once the pixels exist; the row methods compute from
 * those, so they need a successful Allocate before them.
 */
#include "platform/pixkit/KryPictureDecoders.h"

KryDecodedImage KryDecodedImage::Refused(std::string iReason, bool iIsAdvised) {
    KryDecodedImage image;
    image.refusal = std::move(iReason);
    image.isAdvised = iIsAdvised;
    return image;
}

void KryDecodedImage::Refuse(const char* iReason, bool iIsAdvised) noexcept {
    // The string is made inside the lambda so that RefuseAs catches its bad_alloc; thrown outside,
    // it would end the program at this noexcept.
    RefuseAs([&] { return std::string(iReason); }, iIsAdvised);
}

void KryDecodedImage::RefuseAsEndingEarly(const char* iFormat) noexcept {
    RefuseAs(
        [&] {
            return std::string("the ") + iFormat +
                   " file ends early, as an interrupted download or copy leaves it: fetch it again, or save it again "
                   "from the program that made it";
        },
        true);
}

bool KryDecodedImage::Admits(std::uint64_t iWidth, std::uint64_t iHeight) noexcept {
    if (iWidth == 0 || iHeight == 0) {
        Refuse("the picture is empty");
        return false;
    }
    if (iWidth > kMostPixelsASide || iHeight > kMostPixelsASide) {
        RefuseAs(
            [&] {
                return "the picture is " + std::to_string(iWidth) + " x " + std::to_string(iHeight) +
                       " pixels, and no texture has a side above " + std::to_string(kMostPixelsASide) +
                       " pixels: make it smaller";
            },
            true);
        return false;
    }
    return true;
}

bool KryDecodedImage::Allocate(std::uint64_t iWidth, std::uint64_t iHeight) noexcept {
    pixels.reset();
    if (!Admits(iWidth, iHeight))
        return false;
    // Admits has held both sides to 16384, so the product stays within 64 bits.
    pixels.reset(new (std::nothrow) std::uint8_t[iWidth * iHeight * kChannels]);
    if (!pixels) {
        Refuse(kNoMemory);
        return false;
    }
    width = static_cast<int>(iWidth);
    height = static_cast<int>(iHeight);
    return true;
}

std::uint8_t* KryDecodedImage::RowFromTop(std::size_t iRow) {
    const auto rowSize = static_cast<std::size_t>(width) * kChannels;
    // iRow must be below height, or the subtraction wraps. For 2 x 3 pixels a row takes 8 bytes,
    // and row 0 starts at (3 - 1 - 0) * 8 = 16.
    return pixels.get() + (static_cast<std::size_t>(height) - 1 - iRow) * rowSize;
}

// The caller owns the array, but its pointers lead into pixels and die with them.
std::unique_ptr<std::uint8_t* []> KryDecodedImage::RowsFromTop() noexcept {
    std::unique_ptr<std::uint8_t*[]> rows(new (std::nothrow) std::uint8_t*[static_cast<std::size_t>(height)]);
    if (!rows) {
        Refuse(kNoMemory);
        return {};
    }
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
        rows[row] = RowFromTop(row);
    return rows;
}
