/*
 * Times the decoding of picture files to RGBA, through the library and through libjpeg or libpng
 * directly. The photo, the PNG and the screenshot are generated when a benchmark first asks for
 * them, before its timing loop starts; the hostile files are written at registration. All of them
 * lie in one scratch directory that lasts until exit. Hostile files go through the library only,
 * and each has to be read or refused as its entry says.
 */
#include "Pictures.h"

#include "platform/objkit/Check.h"
#include "platform/pixkit/HostilePictures.h"
#include "platform/pixkit/KryTexturePixelImage.h"
#include "platform/pixkit/PictureWriters.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio> // before the JPEG library's header, which uses FILE without including it

#include <jpeglib.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Repetitions make the benchmark library compute a median, which TargetReporter needs for its
// ratios.
constexpr int kRepetitions = 5;

/// A photo as the web has them: about a megabyte, as large as the largest hostile file.
constexpr int kPhotoSide = 4096;
/// Photo-like, so that its data is a few times smaller than its picture, which takes 144 MiB.
constexpr int kPngSide = 6144;
/// A screenshot, whose flat panels make its data a thousand times smaller than its picture, which takes 256 MiB.
constexpr int kScreenshotSide = 8192;

/// The benchmark's own directory, removed at exit.
class Scratch {
public:
    // The process ID keeps the directories of simultaneous runs apart.
    Scratch() : m_directory(std::filesystem::temp_directory_path() / ("pelorn-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_directory);
    }
    ~Scratch() {
        // With an error code, remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code error;
        std::filesystem::remove_all(m_directory, error);
    }

    std::filesystem::path Write(const std::string& iName, const std::string& iContent) const {
        const std::filesystem::path path = m_directory / iName;
        // The temporary stream is closed at the end of this statement, so the file is flushed
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << iContent;
        return path;
    }

private:
    std::filesystem::path m_directory;
};

const Scratch& TheScratch() {
    // Built on first use and destroyed at exit, so the files outlast the benchmarks that read
    // them.
    static const Scratch scratch;
    return scratch;
}

std::string PhotoOfSide(int iSide, int iGrain, const std::function<std::string(const RowWriter&)>& iWrite) {
    // The row source refers to this local object, so iWrite must be done with it when it returns.
    const PhotoLike photo(iSide, iSide, iGrain);
    return iWrite([&](int iRow, std::uint8_t* oRgb) { photo.Row(iRow, oRgb); });
}

const std::filesystem::path& PhotoFile() {
    // The static is initialised once, so the repetitions and the libjpeg benchmark share one file
    // and its encoding is paid for once.
    static const std::filesystem::path path =
        TheScratch().Write("photo.jpg", PhotoOfSide(kPhotoSide, 10, [](const RowWriter& iRows) {
                               return WriteJpeg(kPhotoSide, kPhotoSide, {.quality = 75, .isProgressive = true}, iRows);
                           }));
    return path;
}

const std::filesystem::path& PngFile() {
    static const std::filesystem::path path = TheScratch().Write(
        "photo.png",
        PhotoOfSide(kPngSide, 8, [](const RowWriter& iRows) { return WritePng(kPngSide, kPngSide, {}, iRows); }));
    return path;
}

const std::filesystem::path& ScreenshotFile() {
    static const std::filesystem::path path = TheScratch().Write("screenshot.png", [] {
        return WritePng(kScreenshotSide, kScreenshotSide, {},
                        [](int iRow, std::uint8_t* oRgb) { ScreenshotRow(kScreenshotSide, iRow, oRgb); });
    }());
    return path;
}

std::string WholeFile(const std::filesystem::path& iPath) {
    // Stream buffer iterators copy raw bytes and skip no white space. A file that cannot be opened
    // gives an empty string.
    std::ifstream file(iPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void ReadThroughTheLibrary(benchmark::State& ioState, const std::filesystem::path& iPath, bool iIsRead) {
    for ([[maybe_unused]] const auto iteration : ioState) {
        const QoUnknownPtr<KryPixelImage> image = KryTexturePixelImage::ReadImage(iPath.string());
        // Null means refused. Either surprise is an error: a good picture that is refused, or a
        // hostile one that is read, would otherwise yield a meaningless time.
        if ((image != nullptr) != iIsRead) {
            ioState.SkipWithError(iIsRead ? "the picture is not read" : "the hostile picture is read");
            // SkipWithError does not leave the loop by itself.
            return;
        }
        benchmark::DoNotOptimize(image.Get());
    }
}

/// As the library reads it: the whole file, then its rows in RGBA.
void ReadWithLibjpeg(benchmark::State& ioState, const std::filesystem::path& iPath) {
    for ([[maybe_unused]] const auto iteration : ioState) {
        // Reading the file is part of the timed work. The string has to outlive the decompression,
        // because jpeg_mem_src keeps a pointer to it and makes no copy.
        const std::string file = WholeFile(iPath);
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        // The standard handler ends the process on a fatal error, so the calls below have no
        // failure path.
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&info, TRUE);
        // Has to stand between these two calls: jpeg_read_header sets a default colour space, and
        // jpeg_start_decompress fixes the output format.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        const std::size_t rowSize = std::size_t{info.output_width} * 4;
        // A plain new leaves the bytes uninitialised, so no time goes into clearing them. The
        // photo takes 4096 * 4 = 16384 bytes a row, 64 MiB in all.
        const std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[rowSize * info.output_height]);
        // Row pointers in reverse, so that the bottom row comes first in memory: of 3 rows, row 0
        // goes to offset 2 * rowSize and row 2 to offset 0.
        std::vector<std::uint8_t*> rows(info.output_height);
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] = pixels.get() + (rows.size() - 1 - row) * rowSize;
        // One call may deliver fewer rows than asked for. It advances output_scanline, from which
        // the next call goes on.
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.get());
    }
}

/// libpng's own way to RGBA, from the file.
void ReadWithLibpng(benchmark::State& ioState, const std::filesystem::path& iPath) {
    for ([[maybe_unused]] const auto iteration : ioState) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, iPath.c_str())) {
            ioState.SkipWithError(image.message);
            return;
        }
        // Set after the header is read and before PNG_IMAGE_SIZE, which computes the buffer from
        // this format.
        image.format = PNG_FORMAT_RGBA;
        const std::unique_ptr<std::uint8_t[]> pixels(new std::uint8_t[PNG_IMAGE_SIZE(image)]);
        // A negative stride stores the bottom row first, as the library does.
        const bool isRead = png_image_finish_read(&image, nullptr, pixels.get(), -PNG_IMAGE_ROW_STRIDE(image), nullptr);
        png_image_free(&image);
        if (!isRead) {
            ioState.SkipWithError("libpng does not read the picture");
            return;
        }
        benchmark::DoNotOptimize(pixels.get());
    }
}

void Register(const std::string& iName, void (*iRun)(benchmark::State&)) {
    benchmark::RegisterBenchmark(("picture/" + iName).c_str(), iRun)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

void RegisterPictureBenchmarks() {
    // PhotoFile() is evaluated before the function's loop begins, so generating the file is not
    // timed.
    Register("photo", [](benchmark::State& ioState) { ReadThroughTheLibrary(ioState, PhotoFile(), true); });
    Register("photo_libjpeg", [](benchmark::State& ioState) { ReadWithLibjpeg(ioState, PhotoFile()); });
    Register("png", [](benchmark::State& ioState) { ReadThroughTheLibrary(ioState, PngFile(), true); });
    Register("png_libpng", [](benchmark::State& ioState) { ReadWithLibpng(ioState, PngFile()); });
    Register("screenshot", [](benchmark::State& ioState) { ReadThroughTheLibrary(ioState, ScreenshotFile(), true); });
    Register("screenshot_libpng", [](benchmark::State& ioState) { ReadWithLibpng(ioState, ScreenshotFile()); });

    for (const HostilePicture& hostile : HostilePictures()) {
        // The closure owns its path and flag, since it runs long after this loop has ended.
        const auto run = [path = TheScratch().Write(hostile.name, hostile.file),
                          isRead = hostile.isRead](benchmark::State& ioState) {
            // Each is refused once in words; what is timed is reading it again.
            const KryCheck::Handler reports = KryCheck::SetHandler([](const KryFailedCheck&) {});
            ReadThroughTheLibrary(ioState, path, isRead);
            // Puts back the handler that was replaced, so later benchmarks report their failed
            // checks again.
            KryCheck::SetHandler(reports);
        };
        benchmark::RegisterBenchmark(("picture/hostile/" + std::string(hostile.name)).c_str(), run)
            ->Repetitions(kRepetitions)
            ->Unit(benchmark::kMillisecond);
    }
}
