#include "platform/pixkit/KryPictureDecoders.h"
#include "platform/pixkit/KryPictureWork.h"

#include <cstdio> // before the decoder's header, which uses FILE and size_t without including them

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <new>
#include <optional>

namespace {

/// An ordinary progressive file has about ten scans. Each one more goes over every block of its components again, and
/// a hostile file can make a scan of a few bytes, so without a limit a small file takes endless time.
constexpr int kMostScans = 100;

/// @{
/// The least that each 8 x 8 block of each component takes of the data of the scans, in bits. A sequential scan codes
/// a block's first coefficient and then the end of the block, or its other coefficients, each in a Huffman code of at
/// least one bit. A progressive file codes the first coefficient of every block once at least, and may skip thousands
/// of blocks at a time in its other scans.
constexpr double kLeastBitsABlockInSequence = 2.0;
constexpr double kLeastBitsABlockInProgression = 1.0;
/// @}

/// @{
/// Arithmetic coding packs any number of blocks into a bit, so that its data says nothing of the picture's size.
/// Such a file is read only up to 64 MiB, what a picture of 4,096 x 4,096 takes, or from a file of at least a 64th of
/// what it takes.
constexpr double kArithmeticAlwaysAffordableBytes = 64.0 * 1024 * 1024;
constexpr double kArithmeticMostBytesPerFileByte = 64.0;
/// @}

constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;

/// @{
/// The markers that the reading of the scans looks for. A 0xFF of the coded data is followed by a zero; one or more
/// 0xFF may fill the space before a marker.
constexpr unsigned char kMarker = 0xFF;
/// Up to 0xBF: the stuffed zero, the temporary marker 0x01 and the reserved ones.
constexpr unsigned char kLastReserved = 0xBF;
constexpr unsigned char kFirstRestart = 0xD0; ///< up to the eighth, 0xD7
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
/// @}

/// The warnings after which the picture is whole: bytes between segments, which some cameras and editors leave and the
/// decoder skips, and a JFIF revision that it does not know, whose file it reads as any other.
constexpr int kHarmlessWarnings[] = {JWRN_EXTRANEOUS_DATA, JWRN_JFIF_MAJOR};

/// All that outlives an error of the decoder, which leaves by a long jump: nothing in the jumping frame may need
/// destroying or hold a value that it changed after the jump was set.
struct JpegDecoding {
    std::string_view file;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    KryDecodedImage image;
    std::unique_ptr<std::uint8_t*[]> rows;
    /// Once the header is read: whether the coefficients of all scans are gathered before the first row is made, as
    /// in a progressive file, and the bytes that reading the file takes.
    bool hasSeveralScans = false;
    double bytesToRead = 0.0;
    /// Once the header is read: the bytes of the picture, up to and with its end-of-image marker, and of those the
    /// bytes of its scans, from the data of the first. Nothing after the marker is the picture's.
    std::size_t pictureBytes = 0;
    std::size_t scanBytes = 0;
};

JpegDecoding& DecodingOf(j_common_ptr iInfo) {
    return *static_cast<JpegDecoding*>(iInfo->client_data);
}

[[noreturn]] void Stop(JpegDecoding& ioDecoding) {
    std::longjmp(ioDecoding.jump, 1);
}

/// Whether the decoder stopped, within the data of a scan, at the end of the picture: the rest of the file is missing,
/// and its end marker was put after what is left of it, as some repair tools do.
bool HitTheEnd(const JpegDecoding& iDecoding) {
    const int code = iDecoding.errors.msg_code;
    return (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC) && iDecoding.info.unread_marker == kEndOfImage;
}

/// Whether a marker has no length: the stuffed zero, the temporary marker 0x01, the reserved ones, the restart markers
/// and the start of the image. The decoder refuses a reserved one, or within a scan of restart intervals passes over
/// the bytes that follow it up to the next marker.
bool StandsAlone(unsigned char iMarker) {
    return iMarker <= kLastReserved || (iMarker >= kFirstRestart && iMarker <= kStartOfImage);
}

/// The two bytes of a big-endian length at iAt, which the caller has seen within the file.
std::size_t LengthAt(std::string_view iFile, std::size_t iAt) {
    return std::size_t{static_cast<unsigned char>(iFile[iAt])} << 8 | static_cast<unsigned char>(iFile[iAt + 1]);
}

/// Whether the file ends before the header of its first scan does, walking its segments by their lengths as the
/// decoder reads them: a segment runs past the end, or the end comes first. An end-of-image marker put after the cut,
/// which some repair tools do, is no part of the segment that it falls in.
bool HeaderEndsEarly(std::string_view iFile) {
    const std::string_view body = iFile.ends_with("\xFF\xD9") ? iFile.substr(0, iFile.size() - 2) : iFile;
    std::size_t at = 2;
    while (true) {
        at = body.find(static_cast<char>(kMarker), at);
        if (at != std::string_view::npos)
            at = body.find_first_not_of(static_cast<char>(kMarker), at);
        if (at == std::string_view::npos)
            return true;
        const auto marker = static_cast<unsigned char>(body[at++]);
        if (marker == kEndOfImage)
            return true;
        if (StandsAlone(marker))
            continue;
        if (body.size() - at < 2 || LengthAt(body, at) > body.size() - at)
            return true;
        if (marker == kStartOfScan)
            return false;
        at += std::max<std::size_t>(LengthAt(body, at), 2);
    }
}

[[noreturn]] void OnJpegError(j_common_ptr iInfo) {
    JpegDecoding& decoding = DecodingOf(iInfo);
    // Until the end of the picture has been found, the header is being read.
    const bool isInHeader = decoding.pictureBytes == 0;
    if (iInfo->err->msg_code == JERR_OUT_OF_MEMORY || iInfo->err->msg_code == JERR_NO_BACKING_STORE) {
        decoding.image.Refuse(KryDecodedImage::kNoMemory);
    } else if (iInfo->err->msg_code == JWRN_JPEG_EOF || HitTheEnd(decoding) ||
               (isInHeader && HeaderEndsEarly(decoding.file))) {
        decoding.image.RefuseAsEndingEarly("JPEG");
    } else {
        char message[JMSG_LENGTH_MAX] = {};
        (*iInfo->err->format_message)(iInfo, message);
        decoding.image.Refuse(message);
    }
    Stop(decoding);
}

/// Any other warning is that the decoder has to guess at what the file lacks, such as the rows after a premature end,
/// which it would fill with grey: the file is refused. Traces are not shown.
void OnJpegMessage(j_common_ptr iInfo, int iLevel) {
    if (iLevel < 0 && std::ranges::find(kHarmlessWarnings, iInfo->err->msg_code) == std::end(kHarmlessWarnings))
        OnJpegError(iInfo);
}

void RefuseForItsScans(KryDecodedImage& ioImage) {
    ioImage.RefuseAs(
        [] {
            return "the JPEG has more than " + std::to_string(kMostScans) +
                   " scans, where an ordinary progressive one has about ten: save it again as a baseline JPEG, "
                   "which has one";
        },
        true);
}

/// The scans are counted before anything is allocated; this stops a file of more than that count saw.
void OnJpegProgress(j_common_ptr iInfo) {
    JpegDecoding& decoding = DecodingOf(iInfo);
    if (decoding.info.input_scan_number <= kMostScans)
        return;
    RefuseForItsScans(decoding.image);
    Stop(decoding);
}

/// The blocks of 8 x 8 coefficients of all the components, in the picture's rows and columns of blocks.
double BlocksOf(const jpeg_decompress_struct& iInfo) {
    double blocks = 0.0;
    for (int component = 0; component < iInfo.num_components; ++component) {
        const jpeg_component_info& info = iInfo.comp_info[component];
        blocks += static_cast<double>(info.width_in_blocks) * static_cast<double>(info.height_in_blocks);
    }
    return blocks;
}

/// The bytes of the picture and, for a file of several scans, of all its coefficients.
double DecodedBytes(const JpegDecoding& iDecoding) {
    const jpeg_decompress_struct& info = iDecoding.info;
    const double pixels = static_cast<double>(info.image_width) * static_cast<double>(info.image_height);
    const double coefficients = iDecoding.hasSeveralScans ? BlocksOf(info) * sizeof(JBLOCK) : 0.0;
    return pixels * KryDecodedImage::kChannels + coefficients;
}

/// Where the end-of-image marker ends, and the scans met on the way there, the one begun included.
struct PictureExtent {
    std::size_t end = 0;
    int scans = 1;
};

/// Finds the end-of-image marker from iFrom, in the coded data of a scan, as the decoder finds it: the first marker
/// after a 0xFF that is neither stuffed nor a restart. The segments between the scans, such as the tables and headers
/// of the next, are passed over by their lengths, as the decoder reads them, so that their content is no marker.
/// None when the file ends before.
std::optional<PictureExtent> EndOfPicture(std::string_view iFile, std::size_t iFrom) {
    PictureExtent extent;
    std::size_t at = iFrom;
    while (true) {
        at = iFile.find(static_cast<char>(kMarker), at);
        if (at != std::string_view::npos)
            at = iFile.find_first_not_of(static_cast<char>(kMarker), at);
        if (at == std::string_view::npos)
            return std::nullopt;
        const auto marker = static_cast<unsigned char>(iFile[at++]);
        if (marker == kEndOfImage) {
            extent.end = at;
            return extent;
        }
        if (StandsAlone(marker))
            continue;
        if (marker == kStartOfScan)
            ++extent.scans;
        // A length counts its own two bytes; the decoder passes over a shorter one, and refuses it where it matters.
        if (iFile.size() - at < 2)
            return std::nullopt;
        at += std::max<std::size_t>(LengthAt(iFile, at), 2);
        if (at > iFile.size())
            return std::nullopt;
    }
}

/// Whether the picture is whole, with its end-of-image marker after the header of its first scan, where the decoder
/// stands, and of no more scans than the decoder reads; refused otherwise, as a download that breaks off leaves it or
/// as scans by the hundred ask, before anything is allocated. The decoder is then given the picture alone: what
/// follows, such as the video that some phones append, is not read.
bool EndsWithItsMarker(JpegDecoding& ioDecoding) {
    jpeg_source_mgr& source = *ioDecoding.info.src;
    const std::size_t scanStart = ioDecoding.file.size() - source.bytes_in_buffer;
    const std::optional<PictureExtent> extent = EndOfPicture(ioDecoding.file, scanStart);
    if (!extent) {
        ioDecoding.image.RefuseAsEndingEarly("JPEG");
        return false;
    }
    if (extent->scans > kMostScans) {
        RefuseForItsScans(ioDecoding.image);
        return false;
    }
    ioDecoding.pictureBytes = extent->end;
    ioDecoding.scanBytes = extent->end - scanStart;
    source.bytes_in_buffer = ioDecoding.scanBytes;
    return true;
}

/// Whether the data of the scans, all that follows the header of the first up to the end of the picture, could hold
/// every block that the header declares; refused otherwise, before anything is allocated.
bool HoldsItsBlocks(JpegDecoding& ioDecoding) {
    jpeg_decompress_struct& info = ioDecoding.info;
    const double blocks = BlocksOf(info);
    const auto dataBytes = static_cast<double>(ioDecoding.scanBytes);
    if (info.arith_code) {
        const double cost = ioDecoding.bytesToRead;
        if (cost <= kArithmeticAlwaysAffordableBytes ||
            cost <= kArithmeticMostBytesPerFileByte * static_cast<double>(ioDecoding.pictureBytes))
            return true;
        ioDecoding.image.RefuseAs(
            [&] {
                return "the arithmetic-coded JPEG takes " +
                       std::to_string(static_cast<long>(cost / kBytesPerMebibyte)) +
                       " MiB to read, from a picture of " + std::to_string(ioDecoding.pictureBytes) +
                       " bytes, and such a coding does not show whether it holds them: save it again as an ordinary "
                       "(Huffman-coded) JPEG or as a PNG";
            },
            true);
        return false;
    }
    const double leastBits = info.progressive_mode ? kLeastBitsABlockInProgression : kLeastBitsABlockInSequence;
    if (blocks * leastBits <= dataBytes * 8.0)
        return true;
    ioDecoding.image.RefuseAs([&] {
        return "the picture declares " + std::to_string(static_cast<long>(blocks)) +
               " blocks of 8 x 8 pixels, more than its " + std::to_string(static_cast<long>(dataBytes)) +
               " bytes of compressed data can hold";
    });
    return false;
}

/// Says, when there is no memory for a file of several scans, that a baseline one would take less.
void AdviseOnMemory(JpegDecoding& ioDecoding) {
    if (ioDecoding.image.refusal != KryDecodedImage::kNoMemory || !ioDecoding.hasSeveralScans)
        return;
    const double baselineBytes = static_cast<double>(ioDecoding.info.image_width) *
                                 static_cast<double>(ioDecoding.info.image_height) * KryDecodedImage::kChannels;
    ioDecoding.image.RefuseAs(
        [&] {
            return "there is no memory for the " +
                   std::to_string(static_cast<long>(ioDecoding.bytesToRead / kBytesPerMebibyte)) +
                   " MiB that reading this progressive JPEG takes: close other programs, save it again as a "
                   "baseline JPEG, which takes " +
                   std::to_string(static_cast<long>(baselineBytes / kBytesPerMebibyte)) + " MiB, or make it smaller";
        },
        true);
}

/// CMYK, from a file that stores it or its YCCK form, as a printer's inks: an image editor that writes an APP14 marker
/// stores each ink inverted, 255 where there is none.
void CmykToRgba(std::uint8_t* ioPixels, std::size_t iCount, bool iIsInverted) {
    for (std::size_t pixel = 0; pixel < iCount; ++pixel, ioPixels += KryDecodedImage::kChannels) {
        const auto lightOf = [&](std::uint8_t iInk) { return iIsInverted ? iInk : 255 - iInk; };
        const unsigned black = lightOf(ioPixels[3]);
        for (std::size_t channel = 0; channel < 3; ++channel)
            ioPixels[channel] = static_cast<std::uint8_t>((lightOf(ioPixels[channel]) * black + 127) / 255);
        ioPixels[3] = 0xFF;
    }
}

/// Decodes into ioDecoding. It throws nothing: an exception would skip the decoder's release.
bool RunDecoder(JpegDecoding& ioDecoding) {
    jpeg_decompress_struct& info = ioDecoding.info;
    if (setjmp(ioDecoding.jump))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &ioDecoding.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(ioDecoding.file.data()), ioDecoding.file.size());
    jpeg_read_header(&info, TRUE);
    ioDecoding.hasSeveralScans = jpeg_has_multiple_scans(&info);
    ioDecoding.bytesToRead = DecodedBytes(ioDecoding);

    KryDecodedImage& image = ioDecoding.image;
    if (!image.Admits(info.image_width, info.image_height) || !EndsWithItsMarker(ioDecoding) ||
        !HoldsItsBlocks(ioDecoding))
        return false;
    const bool isCmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (!image.Allocate(info.image_width, info.image_height))
        return false;
    ioDecoding.rows = image.RowsFromTop();
    if (!ioDecoding.rows)
        return false;

    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        static_cast<std::size_t>(info.output_components) != KryDecodedImage::kChannels) {
        image.Refuse("the layout cannot become RGBA");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count =
            jpeg_read_scanlines(&info, ioDecoding.rows.get() + first, info.output_height - info.output_scanline);
        if (count == 0) {
            image.Refuse("the decoder gave no rows");
            return false;
        }
        // The rows are in one block, the last at its start.
        if (isCmyk)
            CmykToRgba(ioDecoding.rows[first + count - 1], std::size_t{count} * info.output_width,
                       info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

KryDecodedImage KryDecodeJpeg(std::string_view iFile) {
    JpegDecoding decoding;
    decoding.file = iFile;
    decoding.info.err = jpeg_std_error(&decoding.errors);
    decoding.info.client_data = &decoding;
    decoding.errors.error_exit = OnJpegError;
    decoding.errors.emit_message = OnJpegMessage;
    decoding.progress.progress_monitor = OnJpegProgress;
    const bool decoded = RunDecoder(decoding);
    KryPictureWork::OfThisThread() += {.rowsDecoded = decoding.info.output_scanline,
                                       .scans = static_cast<std::uint64_t>(decoding.info.input_scan_number)};
    jpeg_destroy_decompress(&decoding.info);
    if (!decoded) {
        AdviseOnMemory(decoding);
        return KryDecodedImage::Refused(std::move(decoding.image.refusal), decoding.image.isAdvised);
    }
    return std::move(decoding.image);
}
