#pragma once

#include "support/TestMain.h"

#include <cstdint>
#include <string>

/// The lowest bytes of a number, the lowest first.
inline std::string LittleEndian(std::uint32_t iValue, int iSize) {
    std::string bytes;
    for (int byte = 0; byte < iSize; ++byte)
        bytes += static_cast<char>(iValue >> (8 * byte) & 0xFF);
    return bytes;
}

/// A bitmap with the 40-byte header, uncompressed unless told otherwise. Its pixels are given as stored, each row
/// padded to whole 32-bit words; a negative height stores the top row first.
inline std::string Bitmap(int iWidth, int iHeight, int iBitsPerPixel, const std::string& iPalette,
                          const std::string& iPixels, int iCompression = 0) {
    const auto number = [](int iValue, int iSize) { return LittleEndian(static_cast<std::uint32_t>(iValue), iSize); };
    const auto headers = static_cast<int>(14 + 40 + iPalette.size());
    return "BM" + number(headers + static_cast<int>(iPixels.size()), 4) + number(0, 4) + number(headers, 4) +
           number(40, 4) + number(iWidth, 4) + number(iHeight, 4) + number(1, 2) + number(iBitsPerPixel, 2) +
           number(iCompression, 4) + std::string(12, '\0') + number(static_cast<int>(iPalette.size() / 4), 4) +
           number(0, 4) + iPalette + iPixels;
}

/// An uncompressed bitmap of one grey, the simplest picture to write.
inline std::string GreyBitmap(int iWidth, int iHeight, std::uint8_t iGrey) {
    std::string row(static_cast<std::size_t>((iWidth * 3 + 3) / 4 * 4), '\0');
    row.replace(0, static_cast<std::size_t>(iWidth) * 3, static_cast<std::size_t>(iWidth) * 3,
                static_cast<char>(iGrey));
    std::string pixels;
    for (int line = 0; line < iHeight; ++line)
        pixels += row;
    return Bitmap(iWidth, iHeight, 24, "", pixels);
}

/// Makes the test's directory the installation, and puts a white pixel there as resources/graphic/<iPath>.
inline void InstallPicture(const std::string& iPath) {
    SetTestEnvironment("KryInstallPath", TestDirectory().c_str());
    // The image reader goes by the content, not the name.
    WriteTestFile("resources/graphic/" + iPath, GreyBitmap(1, 1, 0xFF));
}
