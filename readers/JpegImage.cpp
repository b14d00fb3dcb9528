#include "JpegImage.h"

#include "Bitmap.h"
#include "Exceptions.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Each scan of a progressive file is a pass over the blocks it covers. Real files have about
// ten; a hostile file can declare thousands. A file may have as many scans as keep the passes
// within kMaxScanBlocks blocks, at least kMinScans and at most kMaxScans.
constexpr int kMinScans = 32;
constexpr int kMaxScans = 1000;
constexpr std::int64_t kMaxScanBlocks = std::int64_t{1} << 28;
// Arithmetic coding runs out of data without a warning and decodes the rest as zeros, so a few
// bytes can make a picture of any size; such files must have at least one byte for every this
// many blocks. (Huffman coding warns when it runs out, and that ends the decoding.)
constexpr std::int64_t kMaxArithmeticBlocksPerByte = 64;
// The code noted for our own limit; libjpeg's codes are never negative.
constexpr int kTooManyScansCode = -2;

struct TJpegErrorManager {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    int Code;
    int MaxScans;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
    errors->Code = errors->Manager.msg_code;
    std::longjmp(errors->Jump, 1);
}

// Warnings (a truncated file, corrupt data) end the decoding like errors; trace messages are
// ignored.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0) ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

void Progress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto* errors = reinterpret_cast<TJpegErrorManager*>(info->err);
    if (decompress->input_scan_number > errors->MaxScans) {
        errors->Code = kTooManyScansCode;
        std::longjmp(errors->Jump, 1);
    }
}

// The decompressor with its error manager. No C++ object with a destructor lives in the
// functions that set a jump target, so a longjmp out of libjpeg skips nothing.
struct TJpegDecoder {
    jpeg_decompress_struct Info{};
    TJpegErrorManager Errors{};
    jpeg_progress_mgr ProgressManager{};

    TJpegDecoder() {
        Info.err = jpeg_std_error(&Errors.Manager);
        Errors.Manager.error_exit = ErrorExit;
        Errors.Manager.emit_message = EmitMessage;
        Errors.Manager.output_message = OutputMessage;
        Errors.MaxScans = kMaxScans;
        ProgressManager.progress_monitor = Progress;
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
    decoder.Info.progress = &decoder.ProgressManager;
    jpeg_mem_src(&decoder.Info, data, size);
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
        decoder.Info.out_color_space = JCS_RGB;
        break;
    }
    return 0;
}

int StartDecoding(TJpegDecoder& decoder) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    jpeg_start_decompress(&decoder.Info);
    return 0;
}

// Reads every scanline into rows of `stride` bytes at `pixels`.
int ReadScanlines(TJpegDecoder& decoder, unsigned char* pixels, std::size_t stride) {
    if (setjmp(decoder.Errors.Jump)) return decoder.Errors.Code + 1;
    while (decoder.Info.output_scanline < decoder.Info.output_height) {
        JSAMPROW row = pixels + stride * decoder.Info.output_scanline;
        if (jpeg_read_scanlines(&decoder.Info, &row, 1) != 1) {
            // A suspending source never happens with a memory source; treat it as a truncated
            // file.
            decoder.Errors.Code = JWRN_JPEG_EOF;
            return decoder.Errors.Code + 1;
        }
    }
    jpeg_finish_decompress(&decoder.Info);
    return 0;
}

[[noreturn]] void RaiseJpegError(int result) {
    if (result - 1 == kTooManyScansCode) throw EInvalidGraphic("JPEG エラー: スキャンが多すぎます");
    throw EInvalidGraphic("JPEG エラー #" + std::to_string(result - 1));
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

} // namespace

std::unique_ptr<TJPEGImage> ReadJpeg(QByteArrayView data) {
    TJpegDecoder decoder;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (int result = ReadHeader(decoder, bytes, static_cast<unsigned long>(data.size())))
        RaiseJpegError(result);
    CheckBitmapSize(decoder.Info.image_width, decoder.Info.image_height);
    const std::int64_t blocks = ((std::int64_t{decoder.Info.image_width} + 7) / 8) *
                                ((std::int64_t{decoder.Info.image_height} + 7) / 8) *
                                std::max(decoder.Info.num_components, 1);
    if (decoder.Info.arith_code && blocks > kMaxArithmeticBlocksPerByte * data.size())
        throw EInvalidGraphic("JPEG エラー: " + std::to_string(decoder.Info.image_width) + " x " +
                              std::to_string(decoder.Info.image_height) +
                              " ピクセルにはデータが少なすぎます (" + std::to_string(data.size()) +
                              " バイト)");
    decoder.Errors.MaxScans = static_cast<int>(std::clamp<std::int64_t>(
        kMaxScanBlocks / std::max<std::int64_t>(blocks, 1), kMinScans, kMaxScans));
    if (int result = StartDecoding(decoder)) RaiseJpegError(result);

    const int width = static_cast<int>(decoder.Info.output_width);
    const int height = static_cast<int>(decoder.Info.output_height);
    const QImage::Format format =
        decoder.Info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8
        : decoder.Info.out_color_space == JCS_CMYK    ? QImage::Format_RGBA8888 // 4 bytes, raw
                                                      : QImage::Format_RGB888;
    QImage image = AllocatePixels(width, height, format);
    if (int result =
            ReadScanlines(decoder, image.bits(), static_cast<std::size_t>(image.bytesPerLine())))
        RaiseJpegError(result);

    if (decoder.Info.out_color_space == JCS_CMYK) CmykToRgb(image, decoder.Info.saw_Adobe_marker);
    return std::make_unique<TJPEGImage>(std::move(image));
}
