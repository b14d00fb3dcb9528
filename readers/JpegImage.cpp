#include "JpegImage.h"

#include "Exceptions.h"
#include "Messages.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// A file must have at least one byte of scan data for every this many blocks it declares:
// coding runs out of data with at most a warning and decodes the rest from zeros, so without
// this a few bytes could make a picture of any size.
constexpr std::int64_t kMaxBlocksPerDataByte = 64;
// What a scan of a progressive or multi-scan file costs besides a pass over its blocks.
constexpr double kScanWork = 4096;
// Codes noted for our own refusals; libjpeg's codes are never negative.
constexpr int kTooManyScansCode = -2;
constexpr int kCancelledCode = -3;
// libjpeg's own allocations besides the picture and the coefficients.
constexpr long kLibraryMemory = 16L << 20;

struct TJpegErrorManager {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    int Code;
};

struct TJpegProgress {
    jpeg_progress_mgr Manager;
    TReadBudget* Budget;
    double BlocksPerScan;
    int Scan;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
    errors->Code = errors->Manager.msg_code;
    std::longjmp(errors->Jump, 1);
}

// Warnings (bytes before a marker, corrupt data, a missing end) and trace messages are ignored,
// as djpeg shows such photos.
void EmitMessage(j_common_ptr, int) {}

void OutputMessage(j_common_ptr) {}

[[noreturn]] void Stop(j_common_ptr info, int code) {
    reinterpret_cast<TJpegErrorManager*>(info->err)->Code = code;
    std::longjmp(reinterpret_cast<TJpegErrorManager*>(info->err)->Jump, 1);
}

// Each scan charges a pass over the picture's blocks; a cancel is seen here too.
void Progress(j_common_ptr info) {
    auto* progress = reinterpret_cast<TJpegProgress*>(info->progress);
    if (progress->Budget->Cancelled()) Stop(info, kCancelledCode);
    const int scan = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
    if (scan == progress->Scan) return;
    progress->Scan = scan;
    if (!progress->Budget->ChargeWork(progress->BlocksPerScan + kScanWork))
        Stop(info, kTooManyScansCode);
}

// The decompressor with its error manager. No C++ object with a destructor lives in the
// functions that set a jump target, so a longjmp out of libjpeg skips nothing.
struct TJpegDecoder {
    jpeg_decompress_struct Info{};
    TJpegErrorManager Errors{};
    TJpegProgress ProgressManager{};

    explicit TJpegDecoder(TReadBudget& budget) {
        Info.err = jpeg_std_error(&Errors.Manager);
        Errors.Manager.error_exit = ErrorExit;
        Errors.Manager.emit_message = EmitMessage;
        Errors.Manager.output_message = OutputMessage;
        ProgressManager.Manager.progress_monitor = Progress;
        ProgressManager.Budget = &budget;
    }
    // Destroying a decompressor that was never created does nothing.
    ~TJpegDecoder() { jpeg_destroy_decompress(&Info); }
    TJpegDecoder(const TJpegDecoder&) = delete;
    TJpegDecoder& operator=(const TJpegDecoder&) = delete;
};

// Each answers 0, or libjpeg's message code (plus one, to keep 0 free) after an error.
int ReadHeader(TJpegDecoder& decoder, const unsigned char* data, unsigned long size) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    jpeg_create_decompress(&decoder.Info);
    decoder.Info.progress = &decoder.ProgressManager.Manager;
    jpeg_mem_src(&decoder.Info, data, size);
    jpeg_save_markers(&decoder.Info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&decoder.Info, TRUE);
    switch (decoder.Info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        decoder.Info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        decoder.Info.out_color_space = JCS_CMYK;
        break;
    default:
        // Straight into RGB32: blue, green, red and an opaque alpha byte in memory order.
        decoder.Info.out_color_space =
            Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        break;
    }
    return 0;
}

// Chooses the smallest scale of 1/8, 1/4, 1/2 and 1 whose output is at least `least` (none
// asked: the whole size) and sets the output size for it.
int ChooseScale(TJpegDecoder& decoder, std::int64_t leastWidth, std::int64_t leastHeight) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    decoder.Info.scale_denom = 8;
    for (unsigned eighths = leastWidth > 0 || leastHeight > 0 ? 1 : 8;; eighths *= 2) {
        decoder.Info.scale_num = eighths;
        jpeg_calc_output_dimensions(&decoder.Info);
        if (eighths == 8 ||
            (decoder.Info.output_width >= leastWidth && decoder.Info.output_height >= leastHeight))
            break;
    }
    return 0;
}

int StartDecoding(TJpegDecoder& decoder) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    jpeg_start_decompress(&decoder.Info);
    return 0;
}

// Reads every scanline into rows of `stride` bytes at `pixels`, a few at a time.
int ReadScanlines(TJpegDecoder& decoder, unsigned char* pixels, std::size_t stride) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    constexpr int kRows = 16;
    JSAMPROW rows[kRows];
    while (decoder.Info.output_scanline < decoder.Info.output_height) {
        const JDIMENSION first = decoder.Info.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kRows, decoder.Info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels + stride * (first + i);
        if (jpeg_read_scanlines(&decoder.Info, rows, count) == 0) {
            // A suspending source never happens with a memory source.
            decoder.Errors.Code = JERR_INPUT_EMPTY;
            return decoder.Errors.Code + 1;
        }
        if (decoder.ProgressManager.Budget->Cancelled()) return kCancelledCode + 1;
    }
    jpeg_finish_decompress(&decoder.Info);
    return 0;
}

[[noreturn]] void RaiseJpegError(int result) {
    if (result - 1 == kTooManyScansCode)
        throw EInvalidGraphic(Message(QT_TRANSLATE_NOOP("Picture", "JPEG error: too many scans")));
    if (result - 1 == kCancelledCode)
        throw EAbort(Message(QT_TRANSLATE_NOOP("Picture", "Reading was cancelled")));
    throw EInvalidGraphic(
        Message(QT_TRANSLATE_NOOP("Picture", "JPEG error #%1"), {std::to_string(result - 1)}));
}

// Turns the CMYK bytes libjpeg wrote into `image` into its RGB pixels, in place (4 bytes each
// way). Adobe writes CMYK inverted; others write it plain.
void CmykToRgb(QImage& image, bool inverted) {
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        auto* out = reinterpret_cast<QRgb*>(line);
        const uchar* in = line;
        for (int x = 0; x < image.width(); ++x, in += 4) {
            int c = in[0], m = in[1], ye = in[2], k = in[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                ye = 255 - ye;
                k = 255 - k;
            }
            out[x] = qRgb(c * k / 255, m * k / 255, ye * k / 255);
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

// The bytes of entropy-coded data in the file's scans (what follows each SOS segment up to the
// next marker other than a restart marker), without the headers, comments and padding around
// them.
std::int64_t ScanDataBytes(const unsigned char* data, std::size_t size) {
    std::int64_t total = 0;
    std::size_t at = 2; // after SOI
    while (at + 4 <= size) {
        if (data[at] != 0xFF) {
            ++at;
            continue;
        }
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xD9) break;
        const std::size_t length = (std::size_t{data[at + 2]} << 8) | data[at + 3];
        at += 2 + length;
        if (marker != 0xDA) continue;
        const std::size_t start = at;
        while (at + 1 < size) {
            if (data[at] == 0xFF && data[at + 1] != 0 &&
                (data[at + 1] < 0xD0 || data[at + 1] > 0xD7))
                break;
            ++at;
        }
        total += static_cast<std::int64_t>(std::min(at, size) - std::min(start, size));
    }
    return total;
}

// Blocks of all components as the decoder keeps them (each component's blocks rounded up to
// whole MCUs).
std::int64_t CoefficientBlocks(const jpeg_decompress_struct& info) {
    std::int64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const auto roundUp = [](std::int64_t n, std::int64_t m) { return (n + m - 1) / m * m; };
        blocks += roundUp(component.width_in_blocks, std::max(component.h_samp_factor, 1)) *
                  roundUp(component.height_in_blocks, std::max(component.v_samp_factor, 1));
    }
    return blocks;
}

int OrientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            if (const int orientation =
                    ExifOrientation(QByteArrayView(reinterpret_cast<const char*>(m->data),
                                                   static_cast<qsizetype>(m->data_length)));
                orientation != 1)
                return orientation;
    return 1;
}

} // namespace

int ExifOrientation(QByteArrayView app1) {
    const auto* p = reinterpret_cast<const unsigned char*>(app1.data());
    const std::size_t size = static_cast<std::size_t>(app1.size());
    constexpr std::size_t kTiff = 6;
    if (size < kTiff + 8 || std::memcmp(p, "Exif\0\0", kTiff) != 0) return 1;
    const bool little = p[kTiff] == 'I' && p[kTiff + 1] == 'I';
    if (!little && !(p[kTiff] == 'M' && p[kTiff + 1] == 'M')) return 1;
    const auto u16 = [&](std::size_t at) -> unsigned {
        if (at + 2 > size) return 0;
        return little ? p[at] | (p[at + 1] << 8) : (p[at] << 8) | p[at + 1];
    };
    const auto u32 = [&](std::size_t at) -> std::size_t {
        return little ? u16(at) | (std::size_t{u16(at + 2)} << 16)
                      : (std::size_t{u16(at)} << 16) | u16(at + 2);
    };
    const std::size_t ifd = kTiff + u32(kTiff + 4);
    const unsigned entries = u16(ifd);
    constexpr unsigned kOrientationTag = 0x0112, kShort = 3;
    for (unsigned i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + 12 * std::size_t{i};
        if (entry + 12 > size) break;
        if (u16(entry) != kOrientationTag || u16(entry + 2) != kShort) continue;
        const unsigned value = u16(entry + 8);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

std::unique_ptr<TGraphic> ReadJpeg(QByteArrayView data, TReadBudget& budget) {
    TJpegDecoder decoder(budget);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const auto size = static_cast<std::size_t>(data.size());
    if (int result = ReadHeader(decoder, bytes, static_cast<unsigned long>(size)))
        RaiseJpegError(result);
    const std::int64_t width = decoder.Info.image_width, height = decoder.Info.image_height;
    const TReadRequest& request = budget.Request();
    if (int result = ChooseScale(decoder, request.SizeOnly ? 0 : request.LeastWidth,
                                 request.SizeOnly ? 0 : request.LeastHeight))
        RaiseJpegError(result);
    // The picture made: the whole one, or the scaled one that will do.
    CheckPictureSize(width, height, budget.Limits().MaxPicturePixels);
    budget.DeclarePicture(decoder.Info.output_width, decoder.Info.output_height);
    // Saved markers live until the decoding finishes.
    const int orientation = OrientationOf(decoder.Info);

    const std::int64_t blocks = CoefficientBlocks(decoder.Info);
    const std::int64_t scanData = ScanDataBytes(bytes, size);
    if (blocks > kMaxBlocksPerDataByte * scanData)
        throw EInvalidGraphic(
            Message(QT_TRANSLATE_NOOP("Picture",
                                      "JPEG error: too little data for %1 x %2 pixels (%3 bytes)"),
                    {std::to_string(width), std::to_string(height), std::to_string(scanData)}));
    if (request.SizeOnly)
        return std::make_unique<TPictureSize>(static_cast<int>(width), static_cast<int>(height),
                                              orientation);
    budget.NoteCodedData(scanData);
    // Progressive and multi-scan files keep every coefficient until the last scan: 64 of 2 bytes
    // a block.
    if (jpeg_has_multiple_scans(&decoder.Info)) budget.ChargeMemory(blocks * 64 * 2);
    decoder.Info.mem->max_memory_to_use =
        static_cast<long>(budget.MemoryAllowed() - budget.MemoryCharged()) + kLibraryMemory;
    decoder.ProgressManager.BlocksPerScan = static_cast<double>(blocks);
    if (int result = StartDecoding(decoder)) RaiseJpegError(result);

    const int outWidth = static_cast<int>(decoder.Info.output_width);
    const int outHeight = static_cast<int>(decoder.Info.output_height);
    const QImage::Format format =
        decoder.Info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8
        : decoder.Info.out_color_space == JCS_CMYK    ? QImage::Format_RGBA8888 // 4 bytes, raw
                                                      : QImage::Format_RGB32;
    QImage image = AllocatePixels(outWidth, outHeight, format);
    if (int result =
            ReadScanlines(decoder, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
        RaiseJpegError(result);

    if (decoder.Info.out_color_space == JCS_CMYK) CmykToRgb(image, decoder.Info.saw_Adobe_marker);
    return std::make_unique<TJPEGImage>(std::move(image), orientation);
}
