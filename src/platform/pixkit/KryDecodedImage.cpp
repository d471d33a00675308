#include "platform/pixkit/KryPictureDecoders.h"

#include <new>

namespace {

/// More than any of the formats can pack. A header may declare any size, and the pixels are allocated before the
/// file shows that it lacks them; they are not written before the decoder does, so a file whose data runs out costs
/// only the rows that it filled.
constexpr double kMostPixelsPerByte = 10000.0;

/// @{
/// What a picture may cost, decoded: any that is at most as large as a photograph, and above that a multiple of its
/// file. A file that packs more (a flat or crafted picture) could otherwise make the memory of a gigabyte out of a
/// few kilobytes; photographs, renderings and screenshots pack less than a tenth of that.
constexpr double kAlwaysAffordableBytes = 64.0 * 1024 * 1024;
constexpr double kMostBytesPerFileByte = 64.0;
/// @}

} // namespace

KryDecodedImage KryDecodedImage::Refused(std::string iReason, bool iIsAdvised) {
    KryDecodedImage image;
    image.refusal = std::move(iReason);
    image.isAdvised = iIsAdvised;
    return image;
}

bool KryDecodedImage::Admits(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize,
                             double iBytesPerPixel) noexcept {
    try {
        if (iWidth == 0 || iHeight == 0) {
            refusal = "the picture is empty";
            return false;
        }
        if (iWidth > kMostPixelsASide || iHeight > kMostPixelsASide) {
            refusal = "the picture is " + std::to_string(iWidth) + " x " + std::to_string(iHeight) +
                      " pixels, and no texture has a side above " + std::to_string(kMostPixelsASide) +
                      " pixels: make it smaller";
            isAdvised = true;
            return false;
        }
        if (static_cast<double>(iWidth) * static_cast<double>(iHeight) >
            kMostPixelsPerByte * static_cast<double>(iFileSize)) {
            refusal = "the picture declares more pixels than the file can hold";
            return false;
        }
        const double cost = static_cast<double>(iWidth) * static_cast<double>(iHeight) * iBytesPerPixel;
        if (cost > kAlwaysAffordableBytes && cost > kMostBytesPerFileByte * static_cast<double>(iFileSize)) {
            refusal = "the picture is " + std::to_string(iWidth) + " x " + std::to_string(iHeight) + " pixels, " +
                      std::to_string(static_cast<std::uint64_t>(cost) >> 20) + " MiB decoded, from a file of " +
                      std::to_string(iFileSize) + " bytes: above " +
                      std::to_string(static_cast<int>(kAlwaysAffordableBytes) >> 20) +
                      " MiB decoded, a picture needs a file of at least a " +
                      std::to_string(static_cast<int>(kMostBytesPerFileByte)) +
                      "th of that: make it smaller or save it less compressed";
            isAdvised = true;
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) { // by the refusal's own text
        return false;
    }
}

bool KryDecodedImage::Allocate(std::uint64_t iWidth, std::uint64_t iHeight, std::size_t iFileSize) noexcept {
    pixels.reset();
    if (!Admits(iWidth, iHeight, iFileSize))
        return false;
    pixels.reset(new (std::nothrow) std::uint8_t[iWidth * iHeight * kChannels]);
    if (!pixels) {
        refusal = kNoMemory;
        return false;
    }
    width = static_cast<int>(iWidth);
    height = static_cast<int>(iHeight);
    return true;
}

std::uint8_t* KryDecodedImage::RowFromTop(std::size_t iRow) {
    const auto rowSize = static_cast<std::size_t>(width) * kChannels;
    return pixels.get() + (static_cast<std::size_t>(height) - 1 - iRow) * rowSize;
}
