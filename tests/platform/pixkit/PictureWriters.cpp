/*
 * Makes test pictures row by row, encodes rows as JPEG or PNG files in memory, and measures how
 * far decoded pixels lie from such rows. The made-up pictures follow from position, size and grain
 * alone, so a row comes out the same whenever it is asked for. One row source can thus feed an
 * encoder first and the comparison afterwards. Both encoders fill a reused buffer through a
 * callback, and an error in either library ends the process, so a caller never gets half a file.
 */
#include "platform/pixkit/PictureWriters.h"

#include <cstdio> // before the JPEG library's header, which uses FILE without including it

#include <jpeglib.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kRgb = 3;

// Mixes two coordinates into 32 bits that look random yet repeat on every run. The products are
// unsigned, so they wrap on overflow.
std::uint32_t Hash(std::uint32_t iX, std::uint32_t iY) {
    std::uint32_t hash = iX * 0x9E3779B1U ^ iY * 0x85EBCA77U;
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6DU;
    hash ^= hash >> 12;
    hash *= 0x297A2D39U;
    return hash ^ hash >> 15;
}

std::uint8_t Clamped(int iValue) {
    return static_cast<std::uint8_t>(iValue < 0 ? 0 : iValue > 255 ? 255 : iValue);
}

// The library requires that this handler does not return, since the encoder cannot go on after an
// error.
[[noreturn]] void OnJpegError(j_common_ptr iInfo) {
    char message[JMSG_LENGTH_MAX] = {};
    (*iInfo->err->format_message)(iInfo, message);
    std::fprintf(stderr, "the JPEG encoder failed: %s\n", message);
    std::abort();
}

[[noreturn]] void OnPngError(png_structp, png_const_charp iMessage) {
    std::fprintf(stderr, "the PNG encoder failed: %s\n", iMessage);
    std::abort();
}

void AppendPngBytes(png_structp iPng, png_bytep iBytes, std::size_t iCount) {
    static_cast<std::string*>(png_get_io_ptr(iPng))->append(reinterpret_cast<const char*>(iBytes), iCount);
}

} // namespace

// Works out the terms that depend on the column alone, which leaves Row only a few sines and
// cosines a row. Channels are interleaved: green of column 2 is at 2 * 3 + 1 = 7.
PhotoLike::PhotoLike(int iWidth, int iHeight, int iGrain)
    : m_width(iWidth), m_grain(iGrain), m_height(iHeight), m_waves(std::size_t(iWidth) * kRgb),
      m_ramps(std::size_t(iWidth) * kRgb) {
    for (int column = 0; column < iWidth; ++column) {
        const double across = double(column) / iWidth;
        for (int channel = 0; channel < kRgb; ++channel) {
            m_waves[std::size_t(column) * kRgb + channel] = float(70 * std::sin(6 * across + 2 * channel));
            m_ramps[std::size_t(column) * kRgb + channel] = float(30 * std::sin(37 * across + channel));
        }
    }
}

void PhotoLike::Row(int iRow, std::uint8_t* oRgb) const {
    // A fraction, because m_height is a double; between integers the division would give 0 for
    // each row of the picture.
    const double along = iRow / m_height;
    float waves[kRgb];
    float ramps[kRgb];
    for (int channel = 0; channel < kRgb; ++channel) {
        waves[channel] = float(std::cos(4 * along + channel));
        ramps[channel] = float(128 + 20 * std::sin(29 * along + 2 * channel));
    }
    for (int column = 0; column < m_width; ++column) {
        const std::uint32_t grain = Hash(std::uint32_t(column), std::uint32_t(iRow));
        for (int channel = 0; channel < kRgb; ++channel) {
            const std::size_t at = std::size_t(column) * kRgb + channel;
            // Each channel scales its own byte of the hash to -m_grain..m_grain. With a grain of
            // 2, byte 0 gives 0 - 2 = -2 and byte 255 gives 1275 / 256 - 2 = 2.
            const int noise = int(grain >> (8 * channel) & 0xFF) * (2 * m_grain + 1) / 256 - m_grain;
            // Before the noise the sum lies between 128 - 20 - 100 = 8 and 128 + 20 + 100 = 248,
            // so clamping matters only for a grain above 7.
            oRgb[at] = Clamped(int(m_waves[at] * waves[channel] + m_ramps[at] + ramps[channel]) + noise);
        }
    }
}

void ScreenshotRow(int iWidth, int iRow, std::uint8_t* oRgb) {
    constexpr int kWindow = 1920;
    constexpr int kWindowHeight = 2160;
    constexpr int kMargin = 60;
    constexpr int kTitleBar = 40;
    constexpr int kLineSpacing = 160;
    constexpr int kWordSpacing = 48;
    for (int column = 0; column < iWidth; ++column) {
        const int x = column % kWindow;
        const int y = iRow % kWindowHeight;
        int grey = -1; // the desktop's blue
        if (x > kMargin && x < kWindow - kMargin && y > kMargin && y < kWindowHeight - kMargin) {
            grey = y < kMargin + kTitleBar ? 220 : 250;
            // Negative within the title bar, as is inLine; the test for grey 250 keeps words out
            // of there.
            const int line = (y - kMargin - kTitleBar) / kLineSpacing;
            const int inLine = (y - kMargin - kTitleBar) % kLineSpacing;
            const int inWords = x - 2 * kMargin;
            if (grey == 250 && inLine >= 4 && inLine < 14 && inWords > 0 && x < kWindow - 4 * kMargin) {
                // Up to four windows across get numbers of their own. Times 1000, the number keeps
                // the lines of one window, 0 to 12, apart from those of another in the hash.
                const int window = column / kWindow + 4 * (iRow / kWindowHeight);
                const int length =
                    20 + int(Hash(std::uint32_t(inWords / kWordSpacing), std::uint32_t(line + 1000 * window)) % 24);
                // A word fills 20 to 43 of its 48 columns, which leaves a gap of at least 5. Its
                // strokes are two columns wide in every six: x = 198 gives inWords 78 and inWord
                // 30, dark if the word is longer than 30.
                const int inWord = inWords % kWordSpacing;
                if (inWord < length && inWord % 6 < 2)
                    grey = 30;
            }
        }
        std::uint8_t* pixel = oRgb + std::size_t(column) * kRgb;
        pixel[0] = grey < 0 ? 40 : std::uint8_t(grey);
        pixel[1] = grey < 0 ? 70 : std::uint8_t(grey);
        pixel[2] = grey < 0 ? 110 : std::uint8_t(grey);
    }
}

double MeanDifference(int iWidth, int iHeight, const RowWriter& iRgbRow, std::span<const std::uint8_t> iRgba) {
    constexpr std::size_t kRgba = 4;
    if (iRgba.size() != std::size_t(iWidth) * std::size_t(iHeight) * kRgba)
        return 255.0;
    std::vector<std::uint8_t> row(std::size_t(iWidth) * kRgb);
    double total = 0.0;
    for (int y = 0; y < iHeight; ++y) {
        iRgbRow(y, row.data());
        // The top row is stored last: with a height of 3, y = 0 reads stored row 2.
        const std::uint8_t* read = iRgba.data() + std::size_t(iHeight - 1 - y) * std::size_t(iWidth) * kRgba;
        long sum = 0;
        for (int x = 0; x < iWidth; ++x) {
            for (int channel = 0; channel < kRgb; ++channel)
                sum +=
                    std::abs(int(read[std::size_t(x) * kRgba + channel]) - int(row[std::size_t(x) * kRgb + channel]));
            sum += 255 - read[std::size_t(x) * kRgba + kRgb]; // opaque
        }
        total += double(sum);
    }
    // Alpha counts as a fourth channel: opaque pixels that are off by 4 in red, green and blue
    // give 12 / 4 = 3.
    return total / (double(iWidth) * iHeight * kRgba);
}

std::string WriteJpeg(int iWidth, int iHeight, const JpegLayout& iLayout, const RowWriter& iRow) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = OnJpegError;
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one and replaces it as the file grows, so bytes
    // and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(iWidth);
    info.image_height = JDIMENSION(iHeight);
    info.input_components = iLayout.components;
    info.in_color_space = iLayout.components == 1 ? JCS_GRAYSCALE : iLayout.components == 3 ? JCS_RGB : JCS_CMYK;
    // Relies on the input colour space and resets the other parameters, so the adjustments below
    // must come after it.
    jpeg_set_defaults(&info);
    if (iLayout.isYcck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, iLayout.quality, TRUE);
    // Must follow the choice of the colour space, which resets the sampling factors.
    info.comp_info[0].h_samp_factor = iLayout.horizontalSampling;
    info.comp_info[0].v_samp_factor = iLayout.verticalSampling;
    for (int component = 1; component < info.num_components; ++component)
        info.comp_info[component].h_samp_factor = info.comp_info[component].v_samp_factor = 1;
    if (iLayout.isProgressive)
        jpeg_simple_progression(&info);
    info.arith_code = iLayout.isArithmetic;
    info.restart_interval = iLayout.restartInterval;
    jpeg_start_compress(&info, TRUE);
    std::vector<std::uint8_t> row(std::size_t(iWidth) * std::size_t(iLayout.components));
    for (int y = 0; y < iHeight; ++y) {
        iRow(y, row.data());
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    // The library took the buffer from malloc and leaves it to the caller, even after the
    // compressor is destroyed.
    std::free(bytes);
    return file;
}

std::string WritePng(int iWidth, int iHeight, const PngLayout& iLayout, const RowWriter& iStoredRow) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, AppendPngBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(iWidth), png_uint_32(iHeight), iLayout.bitDepth, iLayout.colourType,
                 iLayout.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Takes whole entries only: 7 bytes give two colours, and the last byte is left out.
    for (std::size_t entry = 0; entry + 2 < iLayout.palette.size(); entry += 3)
        palette.push_back({png_byte(iLayout.palette[entry]), png_byte(iLayout.palette[entry + 1]),
                           png_byte(iLayout.palette[entry + 2])});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!iLayout.transparency.empty()) {
        const auto* content = reinterpret_cast<const std::uint8_t*>(iLayout.transparency.data());
        if (iLayout.colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, content, int(iLayout.transparency.size()), nullptr);
        } else {
            // A grey or a colour, of 16 bits each, high byte first.
            const auto sample = [&](std::size_t iIndex) {
                // The bytes are read as unsigned, so that 0x01 0x2C gives 256 + 44 = 300 and a
                // high byte of 0x80 or more does not turn negative.
                return png_uint_16(content[2 * iIndex] << 8 | content[2 * iIndex + 1]);
            };
            png_color_16 colour{};
            colour.gray = sample(0);
            if (iLayout.transparency.size() >= 6) {
                colour.red = sample(0);
                colour.green = sample(1);
                colour.blue = sample(2);
            }
            png_set_tRNS(png, info, nullptr, 0, &colour);
        }
    }
    png_write_info(png, info);
    // Seven for Adam7, otherwise one. In each pass libpng wants every row at full width and picks
    // the pixels itself, so iStoredRow must give the same samples each time.
    const int passes = png_set_interlace_handling(png);
    std::vector<std::uint8_t> row(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < iHeight; ++y) {
            iStoredRow(y, row.data());
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}
