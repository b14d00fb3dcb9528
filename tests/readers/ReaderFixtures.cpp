/*
 * Makes picture files in memory as byte arrays: BMP through Qt, JPEG through libjpeg, one kind of
 * GIF through giflib, and a hand-coded GIF, icons and metafiles written field by field. The
 * handwritten formats share the little-endian helpers PutU16 and PutU32. The metafile builders
 * append finished records to FRecords and keep a count beside them. Their Finish works out sizes,
 * counts and checksum from that state and puts the headers in front, so it comes after the last
 * record. The functions at the end use the builders and JpegFile to make files that are small but
 * costly to draw, or that declare a larger size than they hold.
 */
#include "ReaderFixtures.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <gif_lib.h>
#include <jpeglib.h>

namespace {

// Writes the low 16 bits, low byte first, and drops the rest: 0x1234 becomes 34 12. Negative
// coordinates cast to unsigned come out in two's complement.
void PutU16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// The low half goes first, so 0x00CC0020 becomes 20 00 CC 00.
void PutU32(QByteArray& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Pads by the size of the whole array, so the array must itself start on a 4-byte boundary of the
// file. A size of 78 gets two zeros, a size of 80 none.
void PadTo4(QByteArray& out) {
    while (out.size() % 4 != 0)
        out.append('\0');
}

// Metafile colours hold red in the low byte and blue in the third, the reverse of QRgb, and the
// alpha is dropped: qRgb(255, 0, 0) gives 0x000000FF.
std::uint32_t ColorRef(QRgb c) {
    return static_cast<std::uint32_t>(qRed(c)) | (static_cast<std::uint32_t>(qGreen(c)) << 8) |
           (static_cast<std::uint32_t>(qBlue(c)) << 16);
}

// giflib's write callback. UserData is the array passed to EGifOpen, and giflib takes a returned
// count other than `length` as a failed write.
int WriteToByteArray(GifFileType* file, const GifByteType* data, int length) {
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray BmpFile(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saving a null image fails, which throws here instead of returning an empty file.
    if (!image.save(&buffer, "BMP")) throw std::runtime_error("BMP not written");
    return bytes;
}

// Sets up the compressor, converts the picture a row at a time to the samples of `kind`, and
// copies out libjpeg's buffer. The setup calls depend on their order: colour space, defaults,
// coding options, start.
QByteArray JpegFile(const QImage& image, TJpegKind kind, TJpegCoding coding) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handlers print a fatal error and end the process, so no error comes back to
    // this function.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // With `out` null, libjpeg allocates the buffer and enlarges it as needed. `out` and `outSize`
    // hold the result only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    // Gives bytes in the order red, green, blue whatever the format of the source, so the row loop
    // has one layout to read.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    switch (kind) {
    case TJpegKind::Rgb:
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        break;
    case TJpegKind::Grey:
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        break;
    case TJpegKind::AdobeCmyk:
        info.input_components = 4;
        info.in_color_space = JCS_CMYK;
        break;
    }
    // Chooses the file's colour space and num_components from in_color_space, so it must follow
    // the switch. It also resets the coding options, so those are set after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (coding == TJpegCoding::Progressive) jpeg_simple_progression(&info);
    if (coding == TJpegCoding::Arithmetic) info.arith_code = TRUE;
    // Declared outside the block because info.scan_info points into it until the compression is
    // finished.
    std::vector<jpeg_scan_info> scans;
    if (coding == TJpegCoding::ManyScans) {
        // The first scan of a coefficient leaves out its low 10 bits and ten more scans add them
        // one at a time, which makes 11 scans for each coefficient. Ten is the largest shift
        // libjpeg takes for 8-bit samples.
        constexpr int kFirstBit = 10;
        // Adds a scan of coefficients ss to se. `al` is the lowest bit sent by this scan and `ah`
        // the lowest sent by the one before, with 0 for a first scan.
        const auto add = [&](int components, int component, int ss, int se, int ah, int al) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = components;
            for (int c = 0; c < components; ++c)
                scan.component_index[c] = component + c;
            scan.Ss = ss;
            scan.Se = se;
            scan.Ah = ah;
            scan.Al = al;
            scans.push_back(scan);
        };
        // Coefficient 0 goes for all components together. The others need scans of one component
        // each, as progressive JPEG demands.
        add(info.num_components, 0, 0, 0, 0, kFirstBit);
        // Runs through the pairs (10, 9), (9, 8) down to (1, 0). Each scan must take up where the
        // last one stopped, or libjpeg rejects the script.
        for (int bit = kFirstBit; bit > 0; --bit)
            add(info.num_components, 0, 0, 0, bit, bit - 1);
        // 63 coefficients of 11 scans make 693 for a component. Three components and the 11 scans
        // of coefficient 0 give 2090, and grey gives 704.
        for (int c = 0; c < info.num_components; ++c)
            for (int k = 1; k < 64; ++k) {
                add(1, c, k, k, 0, kFirstBit);
                for (int bit = kFirstBit; bit > 0; --bit)
                    add(1, c, k, k, bit, bit - 1);
            }
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    // Room for four samples a pixel, the CMYK case. Grey and RGB fill only the front of it.
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 4);
    // jpeg_write_scanlines advances next_scanline, and that is what ends the loop.
    while (info.next_scanline < info.image_height) {
        const uchar* in = rgb.constScanLine(static_cast<int>(info.next_scanline));
        for (qsizetype x = 0; x < image.width(); ++x) {
            const int r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
            if (kind == TJpegKind::Grey) {
                row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(qGray(r, g, b));
            } else if (kind == TJpegKind::Rgb) {
                std::memcpy(&row[3 * static_cast<std::size_t>(x)], in + 3 * x, 3);
            } else {
                // CMY with black pulled out, stored inverted as Adobe does.
                const int k = 255 - std::max({r, g, b});
                // `d` is the largest of the three channels, and 0 for a black pixel, where the
                // division below must not run. For (200, 100, 0), k is 55 and d is 200; the inks
                // are 0, 127 and 255, stored as 255, 128, 0 and then 200 for black.
                const int d = 255 - k;
                const auto c = [&](int v) { return d == 0 ? 0 : (d - v) * 255 / d; };
                unsigned char* p = &row[4 * static_cast<std::size_t>(x)];
                p[0] = static_cast<unsigned char>(255 - c(r));
                p[1] = static_cast<unsigned char>(255 - c(g));
                p[2] = static_cast<unsigned char>(255 - c(b));
                p[3] = static_cast<unsigned char>(255 - k);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes what is still outstanding, including the later scans of a progressive file, and sets
    // `out` and `outSize`. It must come before the compressor is destroyed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The array takes a copy, so the buffer can be freed next. jpeg_destroy_compress leaves that
    // buffer to the caller.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    std::free(out);
    return bytes;
}

QByteArray GifFile(int width, int height, const std::vector<QRgb>& colors, int background,
                   const std::vector<TGifFrame>& frames) {
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToByteArray, &error);
    if (!gif) throw std::runtime_error("GIF not opened");
    // giflib takes colour maps only in sizes that are powers of two: 3 colours get a table of 4, 5
    // get one of 8. The entries left over stay black.
    int size = 2;
    while (size < static_cast<int>(colors.size()))
        size *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < colors.size(); ++i)
        table[i] = {static_cast<GifByteType>(qRed(colors[i])),
                    static_cast<GifByteType>(qGreen(colors[i])),
                    static_cast<GifByteType>(qBlue(colors[i]))};
    ColorMapObject* map = GifMakeMapObject(size, table.data());
    // The extension for transparency belongs to GIF89a. The version is set first because
    // EGifPutScreenDesc writes the signature.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, background, map);
    for (const TGifFrame& frame : frames) {
        // A negative index means no transparency, while 0 is a valid transparent colour. The
        // extension applies to the image after it, so it goes before the descriptor.
        if (frame.Transparent >= 0) {
            // The transparency flag, a delay of 0 in two bytes, then the transparent index.
            const GifByteType gce[] = {0x01, 0, 0, static_cast<GifByteType>(frame.Transparent)};
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce);
        }
        // Not interlaced and without a colour map of its own, so the indices refer to the screen's
        // map.
        EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height, false, nullptr);
        std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
        for (int y = 0; y < frame.Height; ++y) {
            // Indices holds the rows one after another and needs at least Width x Height entries.
            // The row is copied because EGifPutLine takes a pointer it may write through.
            std::copy_n(frame.Indices.begin() + static_cast<std::ptrdiff_t>(y) * frame.Width,
                        frame.Width, line.begin());
            EGifPutLine(gif, line.data(), frame.Width);
        }
    }
    // Writes the trailer and frees `gif`, so it must run before the bytes are returned and nothing
    // may use `gif` after it.
    EGifCloseFile(gif, &error);
    // EGifPutScreenDesc made its own copy of the map, so this one is still ours to free.
    GifFreeMapObject(map);
    return bytes;
}

namespace {

// LZW codes of a GIF frame packed as giflib's decoder reads them: the code size grows once the
// codes read pass a power of two, up to 12 bits, and a clear code starts it again.
class TLzwCodes {
  public:
    // Codes start one bit wider than the colours need, to make room for the clear and end codes. A
    // minimum size of 2 gives clear 4, end 5 and codes of 3 bits.
    explicit TLzwCodes(int minimumCodeSize)
        : FClear(1 << minimumCodeSize), FFirstBits(minimumCodeSize + 1) {
        Restart();
    }
    int Clear() const { return FClear; }
    int End() const { return FClear + 1; }
    // The code the next one defines (from the second code after a clear).
    int NextEntry() const { return FRunning - 1; }

    void Put(int code) {
        // The new code goes above the bits still waiting, since GIF packs codes from the lowest
        // bit up. Fewer than 8 bits wait between calls, so a 12-bit code fits easily.
        FWord |= static_cast<std::uint64_t>(code) << FFilled;
        FFilled += FBits;
        while (FFilled >= 8) {
            FBytes.append(static_cast<char>(FWord & 0xFF));
            FWord >>= 8;
            FFilled -= 8;
        }
        // The clear code itself goes out at the old width; only the codes after it use the first
        // width again.
        if (code == FClear) {
            Restart();
        } else if (FRunning < 4097 && ++FRunning > FMaxCode && FBits < 12) {
            FMaxCode <<= 1;
            ++FBits;
        }
    }
    // The codes in data sub-blocks of at most 255 bytes, and the empty block that ends them.
    QByteArray SubBlocks() {
        // Zero bits fill up the last, partial byte. This is for the end of the stream: a code put
        // afterwards would start on a new byte.
        if (FFilled > 0) FBytes.append(static_cast<char>(FWord & 0xFF));
        FWord = 0;
        FFilled = 0;
        QByteArray blocks;
        // The length of a block is a single byte, hence the 255: 600 bytes become blocks of 255,
        // 255 and 90.
        for (qsizetype at = 0; at < FBytes.size(); at += 255) {
            const QByteArray block = FBytes.mid(at, 255);
            blocks.append(static_cast<char>(block.size()));
            blocks.append(block);
        }
        blocks.append('\0');
        return blocks;
    }

  private:
    // Leaves FWord and FFilled alone, because the bit stream runs on across a clear without
    // alignment.
    void Restart() {
        FRunning = FClear + 2;
        FBits = FFirstBits;
        FMaxCode = 1 << FBits;
    }

    const int FClear;
    const int FFirstBits;
    int FRunning = 0;
    int FBits = 0;
    // The code width grows when FRunning passes this value, which doubles along with it.
    int FMaxCode = 0;
    std::uint64_t FWord = 0;
    int FFilled = 0;
    QByteArray FBytes;
};

} // namespace

QByteArray LongGif(int screen, int frameWidth, int frameHeight) {
    QByteArray gif("GIF89a");
    PutU16(gif, static_cast<std::uint32_t>(screen));
    PutU16(gif, static_cast<std::uint32_t>(screen));
    // The length is given because the zero bytes would end the string early.
    gif.append("\xF0\0\0", 3); // a table of 2 colours, background 0
    // Index 0 is red and index 1 white; the frame uses only index 0.
    gif.append("\xFF\0\0\xFF\xFF\xFF", 6);
    gif.append(',');
    for (int v : {0, 0, frameWidth, frameHeight})
        PutU16(gif, static_cast<std::uint32_t>(v));
    gif.append('\0');
    // The minimum code size. It must match the argument of TLzwCodes below, and 2 is the smallest
    // GIF allows, even for two colours.
    gif.append('\x02');
    TLzwCodes codes(2);
    // 64 bits, because a frame of 65535 x 65535 has more pixels than an int can count.
    const std::int64_t pixels = std::int64_t{frameWidth} * frameHeight;
    std::int64_t coded = 0;
    while (coded < pixels) {
        // A clear, pixel 0, then the code each time that the table is to define next: the run
        // of the code before and one more pixel.
        codes.Put(codes.Clear());
        codes.Put(0);
        coded += 1;
        // The runs of 2 to 3999 pixels define entries 6 to 4003, so the clear comes before the
        // table of 4096 is full. A full round codes 7,998,000 pixels in 4000 codes.
        for (std::int64_t run = 2; run < 4000 && coded < pixels; ++run) {
            codes.Put(codes.NextEntry());
            coded += run;
        }
    }
    codes.Put(codes.End());
    gif.append(codes.SubBlocks());
    gif.append(';');
    return gif;
}

// Serves the StretchImage and StretchDib records, which rely on the header being 40 bytes with the
// bits straight after it.
QByteArray DibBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Rows are rounded up to 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    QByteArray out;
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(rgb.width()));
    // A positive height declares the rows bottom-up, which is why the loop below starts at the
    // last one.
    PutU32(out, static_cast<std::uint32_t>(rgb.height()));
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);
    PutU32(out, static_cast<std::uint32_t>(stride * rgb.height()));
    PutU32(out, 3780);
    PutU32(out, 3780);
    PutU32(out, 0);
    PutU32(out, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* in = rgb.constScanLine(y);
        QByteArray row(stride, '\0');
        for (qsizetype x = 0; x < rgb.width(); ++x) {
            // DIB pixels are blue, green, red, so the first and third bytes change places. The
            // padding keeps the zeros of the fresh row.
            row[3 * x] = static_cast<char>(in[3 * x + 2]);
            row[3 * x + 1] = static_cast<char>(in[3 * x + 1]);
            row[3 * x + 2] = static_cast<char>(in[3 * x]);
        }
        out.append(row);
    }
    return out;
}

// Builds the directory and the image data side by side, since each directory entry needs the size
// and offset of its image.
QByteArray IcoFile(const std::vector<QImage>& images) {
    QByteArray directory, data;
    PutU16(directory, 0);
    PutU16(directory, 1);
    PutU16(directory, static_cast<std::uint32_t>(images.size()));
    // The directory takes 6 bytes and 16 for each image, so the data of two images starts at 38.
    const std::uint32_t dataStart = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        // The mask has one bit a pixel in rows of whole 32-bit words: a width of 16 takes 4 bytes
        // and one of 33 takes 8.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray entry;
        PutU32(entry, 40);
        PutU32(entry, static_cast<std::uint32_t>(w));
        // An icon's DIB declares twice the height, to count the colour rows and the mask rows
        // together.
        PutU32(entry, static_cast<std::uint32_t>(2 * h));
        PutU16(entry, 1);
        PutU16(entry, 32);
        PutU32(entry, 0);
        PutU32(entry, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
        PutU32(entry, 0);
        PutU32(entry, 0);
        PutU32(entry, 0);
        PutU32(entry, 0);
        // Bottom-up rows. An ARGB32 pixel written low byte first comes out as blue, green, red,
        // alpha, the order a 32-bit DIB has.
        for (int y = h - 1; y >= 0; --y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                PutU32(entry, row[x]);
        }
        // No pixel is masked out; the transparency is in the alpha channel.
        entry.append(QByteArray(qsizetype{maskStride} * h, '\0'));

        // The field is one byte, and 0 stands for 256.
        directory.append(static_cast<char>(w >= 256 ? 0 : w));
        directory.append(static_cast<char>(h >= 256 ? 0 : h));
        directory.append('\0');
        directory.append('\0');
        PutU16(directory, 1);
        PutU16(directory, 32);
        PutU32(directory, static_cast<std::uint32_t>(entry.size()));
        // Offsets count from the start of the file, and data.size() must be read before the entry
        // is appended. With two 16 x 16 images of 1128 bytes, the second lies at 1166.
        PutU32(directory, dataStart + static_cast<std::uint32_t>(data.size()));
        data.append(entry);
    }
    return directory + data;
}

TEmfBuilder::TEmfBuilder(int frameWidth, int frameHeight, int devicePixelsX, int devicePixelsY,
                         int deviceMillimetresX, int deviceMillimetresY)
    : FFrameWidth(frameWidth), FFrameHeight(frameHeight), FDeviceX(devicePixelsX),
      FDeviceY(devicePixelsY), FMillimetresX(deviceMillimetresX),
      FMillimetresY(deviceMillimetresY) {}

TEmfBuilder& TEmfBuilder::Record(std::uint32_t type, const std::vector<std::uint32_t>& params) {
    PutU32(FRecords, type);
    // The size is in bytes and includes the type and size fields themselves: four parameters make
    // 24.
    PutU32(FRecords, static_cast<std::uint32_t>(8 + 4 * params.size()));
    for (std::uint32_t p : params)
        PutU32(FRecords, p);
    ++FCount;
    return *this;
}

namespace {

// An EMRTEXT at `x`, `y` whose `units` (UTF-16 or glyph indices) lie at `stringAt` of the record,
// without advances, as gnuplot writes them.
void PutEmrText(QByteArray& record, int x, int y, std::uint32_t units, std::uint32_t stringAt,
                std::uint32_t options) {
    // The structure is always ten words, 40 bytes, whatever the length of the text. The offsets in
    // TextUnits and PolyTextOut depend on that.
    PutU32(record, static_cast<std::uint32_t>(x));
    PutU32(record, static_cast<std::uint32_t>(y));
    PutU32(record, units);
    PutU32(record, stringAt);
    PutU32(record, options);
    for (int i = 0; i < 4; ++i)
        PutU32(record, 0);
    PutU32(record, 0); // no advances
}

// The record's type and size, its bounds, graphics mode and scales.
void PutTextRecordHead(QByteArray& record, std::uint32_t type, std::uint32_t size) {
    // The head is nine words, 36 bytes. With the 40 bytes of an EMRTEXT, the string of a single
    // text starts at 76.
    PutU32(record, type);
    PutU32(record, size);
    for (int i = 0; i < 4; ++i)
        PutU32(record, 0); // bounds
    PutU32(record, 1);     // GM_COMPATIBLE
    PutU32(record, 0);     // x scale (float 0)
    PutU32(record, 0);     // y scale
}

} // namespace

TEmfBuilder& TEmfBuilder::TextOut(int x, int y, const QString& text) {
    std::vector<std::uint16_t> units;
    for (QChar c : text)
        units.push_back(c.unicode());
    return TextUnits(x, y, units, 0);
}

TEmfBuilder& TEmfBuilder::GlyphTextOut(int x, int y, const std::vector<std::uint16_t>& glyphs) {
    constexpr std::uint32_t kEtoGlyphIndex = 0x10;
    return TextUnits(x, y, glyphs, kEtoGlyphIndex);
}

TEmfBuilder& TEmfBuilder::TextUnits(int x, int y, const std::vector<std::uint16_t>& units,
                                    std::uint32_t options) {
    const auto n = static_cast<std::uint32_t>(units.size());
    // Rounded up as PadTo4 will pad the record: 3 units are 6 bytes and take 8. The two must
    // agree, or the declared size is wrong.
    const std::uint32_t stringBytes = (2 * n + 3) & ~3u;
    QByteArray record;
    PutTextRecordHead(record, 84, 76 + stringBytes); // EMR_EXTTEXTOUTW
    PutEmrText(record, x, y, n, 76, options);
    for (std::uint16_t unit : units)
        PutU16(record, unit);
    PadTo4(record);
    FRecords.append(record);
    ++FCount;
    return *this;
}

TEmfBuilder& TEmfBuilder::PolyTextOut(const std::vector<std::pair<QPoint, QString>>& strings) {
    const auto count = static_cast<std::uint32_t>(strings.size());
    // Strings follow the head, the count and one 40-byte structure for each text. For "abc" and
    // "d" they lie at 120 and 128, and the record has 132 bytes.
    std::uint32_t at = 40 + 40 * count;
    QByteArray texts, record;
    for (const auto& [point, text] : strings) {
        PutEmrText(texts, point.x(), point.y(), static_cast<std::uint32_t>(text.size()), at, 0);
        at += (2 * static_cast<std::uint32_t>(text.size()) + 3) & ~3u;
    }
    QByteArray strings16;
    for (const auto& entry : strings) {
        for (QChar c : entry.second)
            PutU16(strings16, c.unicode());
        // Pads each string just as `at` was advanced above; otherwise the offsets already written
        // would point to the wrong places.
        PadTo4(strings16);
    }
    PutTextRecordHead(record, 97, 40 + texts.size() + strings16.size()); // EMR_POLYTEXTOUTW
    PutU32(record, count);
    record.append(texts).append(strings16);
    FRecords.append(record);
    ++FCount;
    return *this;
}

TEmfBuilder& TEmfBuilder::Rectangle(int left, int top, int right, int bottom) {
    return Record(43, {static_cast<std::uint32_t>(left), static_cast<std::uint32_t>(top),
                       static_cast<std::uint32_t>(right), static_cast<std::uint32_t>(bottom)});
}

TEmfBuilder& TEmfBuilder::SolidBrush(std::uint32_t handle, QRgb color) {
    // Style 0 is a solid brush, so the hatch at the end has no effect. Finish declares 8 handles
    // with 0 reserved, which leaves 1 to 7 for objects.
    return Record(39, {handle, 0, ColorRef(color), 0});
}

TEmfBuilder& TEmfBuilder::Font(std::uint32_t handle, int height, const QString& face) {
    QByteArray record;
    PutU32(record, 82); // EMR_EXTCREATEFONTINDIRECTW
    // 12 bytes of type, size and handle, then a LOGFONTW of 92.
    PutU32(record, 104);
    PutU32(record, handle);
    PutU32(record, static_cast<std::uint32_t>(height));
    for (int i = 0; i < 3; ++i)
        PutU32(record, 0); // width, escapement, orientation
    PutU32(record, 400);
    record.append(QByteArray("\0\0\0\x80\0\0\0\0", 8)); // charset SHIFTJIS
    // The name field has 32 units whatever the face. Copying at most 31 leaves a zero at the end.
    QByteArray name(64, '\0');
    for (qsizetype i = 0; i < std::min<qsizetype>(face.size(), 31); ++i) {
        name[2 * i] = static_cast<char>(face[i].unicode() & 0xFF);
        name[2 * i + 1] = static_cast<char>(face[i].unicode() >> 8);
    }
    record.append(name);
    FRecords.append(record);
    ++FCount;
    return *this;
}

TEmfBuilder& TEmfBuilder::Select(std::uint32_t handle) { return Record(37, {handle}); }

TEmfBuilder& TEmfBuilder::WindowExtent(int width, int height) {
    return Record(9, {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)});
}

TEmfBuilder& TEmfBuilder::StretchDib(int x, int y, int width, int height, int dibWidth,
                                     int dibHeight, std::uint32_t bitsBytes) {
    QByteArray record;
    PutU32(record, 81); // EMR_STRETCHDIBITS
    // 80 bytes of fixed fields and the 40-byte DIB header come before the bits. `bitsBytes` is not
    // compared with the declared dimensions, so a caller can declare a picture larger than its
    // data. Nothing pads the bits, so a multiple of 4 keeps the next record aligned.
    PutU32(record, 120 + bitsBytes);
    for (int i = 0; i < 4; ++i)
        PutU32(record, 0);
    for (int v : {x, y, 0, 0, dibWidth, dibHeight})
        PutU32(record, static_cast<std::uint32_t>(v));
    PutU32(record, 80);  // header offset
    PutU32(record, 40);  // header bytes
    PutU32(record, 120); // bits offset
    PutU32(record, bitsBytes);
    PutU32(record, 0);          // DIB_RGB_COLORS
    PutU32(record, 0x00CC0020); // SRCCOPY
    PutU32(record, static_cast<std::uint32_t>(width));
    PutU32(record, static_cast<std::uint32_t>(height));
    PutU32(record, 40);
    PutU32(record, static_cast<std::uint32_t>(dibWidth));
    PutU32(record, static_cast<std::uint32_t>(dibHeight));
    PutU16(record, 1);
    PutU16(record, 24);
    for (int i = 0; i < 6; ++i)
        PutU32(record, 0);
    record.append(QByteArray(static_cast<qsizetype>(bitsBytes), '\x40'));
    FRecords.append(record);
    ++FCount;
    return *this;
}

TEmfBuilder& TEmfBuilder::StretchImage(int x, int y, int width, int height, const QImage& image,
                                       std::uint32_t rop) {
    const QByteArray dib = DibBytes(image);
    QByteArray record;
    PutU32(record, 81); // EMR_STRETCHDIBITS
    // The DIB brings its own 40-byte header, so the bits again start at 120. Its rows are
    // multiples of 4 bytes, which keeps the record aligned.
    PutU32(record, static_cast<std::uint32_t>(80 + dib.size()));
    for (int i = 0; i < 4; ++i)
        PutU32(record, 0);
    for (int v : {x, y, 0, 0, image.width(), image.height()})
        PutU32(record, static_cast<std::uint32_t>(v));
    PutU32(record, 80); // header offset
    PutU32(record, 40); // header bytes
    PutU32(record, 120);
    PutU32(record, static_cast<std::uint32_t>(dib.size() - 40));
    PutU32(record, 0); // DIB_RGB_COLORS
    PutU32(record, rop);
    PutU32(record, static_cast<std::uint32_t>(width));
    PutU32(record, static_cast<std::uint32_t>(height));
    record.append(dib);
    FRecords.append(record);
    ++FCount;
    return *this;
}

// Builds the header afresh from the current records and changes nothing, so a builder can go on
// adding records and be finished again.
QByteArray TEmfBuilder::Finish() const {
    constexpr std::uint32_t kHeaderBytes = 108;
    QByteArray eof;
    PutU32(eof, 14);
    PutU32(eof, 20);
    PutU32(eof, 0);
    // The end record has no palette and repeats its size of 20 in its last word.
    PutU32(eof, 16);
    PutU32(eof, 20);

    QByteArray header;
    PutU32(header, 1);
    PutU32(header, kHeaderBytes);
    // Bounds in device pixels, frame in 0.01 mm.
    const auto px = [&](int frame, int device, int mm) { return frame * device / (mm * 100); };
    for (int v : {0, 0, px(FFrameWidth, FDeviceX, FMillimetresX) - 1,
                  px(FFrameHeight, FDeviceY, FMillimetresY) - 1})
        PutU32(header, static_cast<std::uint32_t>(v));
    for (int v : {0, 0, FFrameWidth, FFrameHeight})
        PutU32(header, static_cast<std::uint32_t>(v));
    PutU32(header, 0x464D4520);
    PutU32(header, 0x10000);
    PutU32(header, static_cast<std::uint32_t>(kHeaderBytes + FRecords.size() + eof.size()));
    // The header and the end record count as records too.
    PutU32(header, FCount + 2);
    PutU16(header, 8); // handles
    PutU16(header, 0);
    PutU32(header, 0); // description
    PutU32(header, 0);
    PutU32(header, 0); // palette
    for (int v : {FDeviceX, FDeviceY, FMillimetresX, FMillimetresY})
        PutU32(header, static_cast<std::uint32_t>(v));
    PutU32(header, 0); // pixel format
    PutU32(header, 0);
    PutU32(header, 0); // OpenGL
    // The device size again, in micrometres.
    PutU32(header, static_cast<std::uint32_t>(FMillimetresX * 1000));
    PutU32(header, static_cast<std::uint32_t>(FMillimetresY * 1000));
    return header + FRecords + eof;
}

TWmfBuilder::TWmfBuilder(int left, int top, int right, int bottom, int unitsPerInch)
    : FLeft(left), FTop(top), FRight(right), FBottom(bottom), FUnitsPerInch(unitsPerInch) {}

TWmfBuilder& TWmfBuilder::RecordBytes(std::uint16_t function, const QByteArray& params) {
    QByteArray padded = params;
    // WMF sizes are in 16-bit words, so an odd byte gets a zero. The size includes 3 words for
    // itself and the function: 8 bytes of parameters give 7.
    if (padded.size() % 2 != 0) padded.append('\0');
    PutU32(FRecords, static_cast<std::uint32_t>(3 + padded.size() / 2));
    PutU16(FRecords, function);
    FRecords.append(padded);
    return *this;
}

// Parameters go out in the order given. WMF stores most of them in reverse of the drawing call,
// and the methods below do that reversal.
TWmfBuilder& TWmfBuilder::Record(std::uint16_t function, const std::vector<std::int16_t>& params) {
    QByteArray bytes;
    for (std::int16_t p : params)
        PutU16(bytes, static_cast<std::uint16_t>(p));
    return RecordBytes(function, bytes);
}

namespace {
// Coordinates keep their low 16 bits, so values from -32768 to 32767 survive. Low and High split a
// colour into two words, written low word first.
std::int16_t W(int v) { return static_cast<std::int16_t>(v); }
std::int16_t Low(std::uint32_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
std::int16_t High(std::uint32_t v) { return static_cast<std::int16_t>(v >> 16); }
} // namespace

TWmfBuilder& TWmfBuilder::WindowOrigin(int x, int y) { return Record(0x020B, {W(y), W(x)}); }
TWmfBuilder& TWmfBuilder::WindowExtent(int width, int height) {
    return Record(0x020C, {W(height), W(width)});
}

TWmfBuilder& TWmfBuilder::SolidBrush(QRgb color) {
    // Counts the objects for the header. An object's index for Select follows from the order of
    // creation, the first being 0.
    ++FObjects;
    const std::uint32_t ref = ColorRef(color);
    return Record(0x02FC, {0, Low(ref), High(ref), 0});
}

TWmfBuilder& TWmfBuilder::Pen(int style, int width, QRgb color) {
    ++FObjects;
    const std::uint32_t ref = ColorRef(color);
    // The width is stored as a point, of which only x counts, hence the 0 after it.
    return Record(0x02FA, {W(style), W(width), 0, Low(ref), High(ref)});
}

TWmfBuilder& TWmfBuilder::Font(int height, int charset, const QByteArray& face) {
    ++FObjects;
    QByteArray bytes;
    for (int v : {height, 0, 0, 0, 400})
        PutU16(bytes, static_cast<std::uint16_t>(v));
    bytes.append(QByteArray("\0\0\0", 3));
    bytes.append(static_cast<char>(charset));
    bytes.append(QByteArray("\0\0\0\0", 4));
    // The name field is 32 bytes: at most 31 of the face, then zeros.
    QByteArray name = face.left(31);
    name.append(QByteArray(32 - name.size(), '\0'));
    bytes.append(name);
    return RecordBytes(0x02FB, bytes);
}

TWmfBuilder& TWmfBuilder::Select(int index) { return Record(0x012D, {W(index)}); }

TWmfBuilder& TWmfBuilder::Rectangle(int left, int top, int right, int bottom) {
    return Record(0x041B, {W(bottom), W(right), W(top), W(left)});
}

TWmfBuilder& TWmfBuilder::Ellipse(int left, int top, int right, int bottom) {
    return Record(0x0418, {W(bottom), W(right), W(top), W(left)});
}

TWmfBuilder& TWmfBuilder::TextColor(QRgb color) {
    const std::uint32_t ref = ColorRef(color);
    return Record(0x0209, {Low(ref), High(ref)});
}

TWmfBuilder& TWmfBuilder::BackgroundMode(int mode) { return Record(0x0102, {W(mode)}); }

TWmfBuilder& TWmfBuilder::TextOut(int x, int y, const QByteArray& bytes) {
    QByteArray params;
    PutU16(params, static_cast<std::uint32_t>(bytes.size()));
    params.append(bytes);
    // The padding must come here, because y and x follow the string; RecordBytes only pads the
    // end. The count keeps the real length: "abc" declares 3 and takes 4 bytes.
    if (params.size() % 2 != 0) params.append('\0');
    PutU16(params, static_cast<std::uint16_t>(y));
    PutU16(params, static_cast<std::uint16_t>(x));
    return RecordBytes(0x0521, params);
}

TWmfBuilder& TWmfBuilder::ExtTextOut(int x, int y, const QByteArray& bytes) {
    QByteArray params;
    PutU16(params, static_cast<std::uint16_t>(y));
    PutU16(params, static_cast<std::uint16_t>(x));
    PutU16(params, static_cast<std::uint32_t>(bytes.size()));
    PutU16(params, 0);
    // The string is last here, so the padding of RecordBytes is enough.
    params.append(bytes);
    return RecordBytes(0x0A32, params);
}

TWmfBuilder& TWmfBuilder::StretchDib(int x, int y, int width, int height, const QImage& image,
                                     std::uint32_t rop) {
    QByteArray params;
    PutU32(params, rop);
    // In order: colour usage, source height, width, y and x, then destination height, width, y and
    // x.
    for (int v : {0, image.height(), image.width(), 0, 0, height, width, y, x})
        PutU16(params, static_cast<std::uint16_t>(v));
    params.append(DibBytes(image));
    return RecordBytes(0x0F43, params);
}

// The bits are a filler of the length asked for and are not matched to the declared dimensions.
// The destination is fixed at 100 x 100.
TWmfBuilder& TWmfBuilder::StretchDibDeclared(int dibWidth, int dibHeight, int bitsBytes) {
    QByteArray params;
    PutU32(params, 0x00CC0020);
    for (int v : {0, dibHeight, dibWidth, 0, 0, 100, 100, 0, 0})
        PutU16(params, static_cast<std::uint16_t>(v));
    PutU32(params, 40);
    PutU32(params, static_cast<std::uint32_t>(dibWidth));
    PutU32(params, static_cast<std::uint32_t>(dibHeight));
    PutU16(params, 1);
    PutU16(params, 24);
    for (int i = 0; i < 6; ++i)
        PutU32(params, 0);
    params.append(QByteArray(bitsBytes, '\x7F'));
    return RecordBytes(0x0F43, params);
}

TWmfBuilder& TWmfBuilder::BreakChecksum() {
    FBadChecksum = true;
    return *this;
}

QByteArray TWmfBuilder::Finish() const {
    QByteArray eof;
    PutU32(eof, 3);
    PutU16(eof, 0);

    QByteArray placeable;
    PutU32(placeable, 0x9AC6CDD7);
    PutU16(placeable, 0);
    for (int v : {FLeft, FTop, FRight, FBottom, FUnitsPerInch})
        PutU16(placeable, static_cast<std::uint16_t>(v));
    PutU32(placeable, 0);
    std::uint16_t checksum = 0;
    // XOR of the ten words before the checksum. The casts to unsigned char stop bytes of 0x80 and
    // above from being sign-extended into the upper half.
    for (qsizetype i = 0; i < 10; ++i)
        checksum ^=
            static_cast<std::uint16_t>(static_cast<unsigned char>(placeable[2 * i]) |
                                       (static_cast<unsigned char>(placeable[2 * i + 1]) << 8));
    // Flipping one bit is enough to make the checksum wrong while the rest of the header stays
    // valid.
    PutU16(placeable, FBadChecksum ? checksum ^ 1 : checksum);

    QByteArray header;
    PutU16(header, 1);
    PutU16(header, 9);
    PutU16(header, 0x0300);
    // In words, and without the placeable header, which is not part of the metafile proper.
    PutU32(header, static_cast<std::uint32_t>((18 + FRecords.size() + eof.size()) / 2));
    PutU16(header, static_cast<std::uint32_t>(FObjects));
    PutU32(header, 0);
    PutU16(header, 0);
    return placeable + header + FRecords + eof;
}

QByteArray WidePenLinesWmf(int size, int lines) {
    TWmfBuilder wmf(0, 0, size, size, 96);
    wmf.Pen(0, size, qRgb(0, 0, 0)).Select(0);
    // Each line starts where the last one ended, so y jumps between 0 and nearly the full height
    // while x moves on by one. At size 400 the lower end is at 390.
    for (int i = 0; i < lines; ++i)
        wmf.Record(0x0213, {W(i % 2 ? size - size / 40 : 0), W(i % size)});
    return wmf.Finish();
}

QByteArray ZeroAdvanceTextWmf(int size, int characters) {
    TWmfBuilder wmf(0, 0, size, size, 96);
    // A negative height asks for the size of the characters themselves, not of the cell with its
    // leading.
    wmf.Font(-size, 0, "IPAGothic").Select(0);
    QByteArray params;
    for (int v : {0, 0, characters, 0})
        PutU16(params, static_cast<std::uint32_t>(v));
    params.append(QByteArray(characters, 'W'));
    // One 16-bit advance for each character. An odd count works too: since the advances are zeros,
    // the zero RecordBytes adds at the end gives the same bytes as padding after the string.
    params.append(QByteArray(2 * qsizetype{characters}, '\0'));
    return wmf.RecordBytes(0x0A32, params).Finish();
}

QByteArray ProgressiveJpegDeclaring(TJpegKind kind, int side) {
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray jpeg = JpegFile(small, kind, TJpegCoding::Progressive);
    // FF C2 starts the frame header of a progressive JPEG. After the marker come two bytes of
    // length and one of precision, so the height is at 5 and the width at 7.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    for (const qsizetype at : {sof + 5, sof + 7}) {
        // JPEG stores numbers high byte first, unlike the other formats here: 5000 becomes 13 88.
        // `side` must fit in 16 bits.
        jpeg[at] = static_cast<char>(side >> 8);
        jpeg[at + 1] = static_cast<char>(side & 0xFF);
    }
    return jpeg;
}
