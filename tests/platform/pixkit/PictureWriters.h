#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

/// Gives the samples of a row of a picture, counted from the top, one byte each.
using RowWriter = std::function<void(int iRow, std::uint8_t* oSamples)>;

/// What a camera gives: smooth gradients, different in each channel, under a grain of up to that many levels either
/// way. It compresses as photographs do, the more the coarser the grain.
class PhotoLike {
public:
    PhotoLike(int iWidth, int iHeight, int iGrain);

    /// Red, green and blue.
    void Row(int iRow, std::uint8_t* oRgb) const;

private:
    int m_width;
    int m_grain;
    double m_height;
    std::vector<float> m_waves; ///< three of each kind a column: across, then along
    std::vector<float> m_ramps;
};

/// What a screenshot of a desktop shows: flat panels with title bars and lines of words, in red, green and blue.
void ScreenshotRow(int iWidth, int iRow, std::uint8_t* oRgb);

/// The mean difference, a channel of a pixel, between the picture that iRgbRow gives and RGBA pixels stored with the
/// bottom row first, as the library reads them; 255 when their sizes differ.
double MeanDifference(int iWidth, int iHeight, const RowWriter& iRgbRow, std::span<const std::uint8_t> iRgba);

struct JpegLayout {
    int quality = 75;
    bool isProgressive = false;
    bool isArithmetic = false;
    /// 1 for grey, 3 for red, green and blue, stored as YCbCr, 4 for CMYK.
    int components = 3;
    /// For CMYK, whether it is stored as YCCK.
    bool isYcck = false;
    /// The first component's sampling factors; the others have 1 and 1.
    int horizontalSampling = 2;
    int verticalSampling = 2;
    /// The units of the sampling, of 16 x 16 pixels at 4:2:0, between restart markers; none when 0.
    unsigned restartInterval = 0;
};

/// A JPEG that the JPEG library's own encoder writes of the rows given, with layout's components a pixel.
std::string WriteJpeg(int iWidth, int iHeight, const JpegLayout& iLayout, const RowWriter& iRow);

struct PngLayout {
    int bitDepth = 8;
    /// As the file stores it: 0 grey, 2 red, green and blue, 3 palette, 4 grey and alpha, 6 red, green, blue and alpha.
    int colourType = 2;
    bool isInterlaced = false;
    std::string palette{};      ///< red, green and blue of each entry
    std::string transparency{}; ///< the content of a tRNS chunk; none when empty
};

/// A PNG that the PNG library's own encoder writes of the rows given as the file stores them, before filtering:
/// samples of less than a byte packed from the highest bit, those of 16 bits with the high byte first.
std::string WritePng(int iWidth, int iHeight, const PngLayout& iLayout, const RowWriter& iStoredRow);
