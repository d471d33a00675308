#include "platform/pixkit/KryPictureDecoders.h"

#include <climits>
#include <new>

namespace {

/// More than any of the formats can pack. A header may declare any size, and the pixels are allocated before the
/// file shows that it lacks them.
constexpr double kMostPixelsPerByte = 10000.0;

} // namespace

KryDecodedImage KryDecodedImage::Refused(std::string iReason) {
    KryDecodedImage image;
    image.refusal = std::move(iReason);
    return image;
}

bool KryDecodedImage::Allocate(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize) {
    if (iWidth == 0 || iHeight == 0) {
        refusal = "the picture is empty";
        return false;
    }
    if (iWidth > INT_MAX || iHeight > INT_MAX ||
        static_cast<double>(iWidth) * static_cast<double>(iHeight) >
            kMostPixelsPerByte * static_cast<double>(iFileSize)) {
        refusal = "the picture declares more pixels than the file can hold";
        return false;
    }
    try {
        pixels.assign(iWidth * iHeight * kChannels, 0);
    } catch (const std::bad_alloc&) {
        refusal = "the picture is too large for the memory";
        return false;
    }
    width = static_cast<int>(iWidth);
    height = static_cast<int>(iHeight);
    return true;
}

std::uint8_t* KryDecodedImage::RowFromTop(std::size_t iRow) {
    const auto rowSize = static_cast<std::size_t>(width) * kChannels;
    return pixels.data() + (static_cast<std::size_t>(height) - 1 - iRow) * rowSize;
}
