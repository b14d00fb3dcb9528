/*
 * Turns an image into PNG bytes in three stages: choose the colour type, produce the filtered rows
 * as one zlib stream, and wrap the results in chunks. EncodePng makes the choice and writes the
 * chunks, while PaletteImageData and FilteredImageData supply CompressZlib with callbacks that
 * fill strips of rows. Strips may be filled on several threads at once, so the callbacks share
 * only data they read and keep their working rows to themselves. Each row goes out as one filter
 * byte followed by its pixels, which is why a record is one byte longer than a row.
 */
#include "PngEncoder.h"

#include "ColourTable.h"
#include "ParallelZlib.h"

#include "Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <optional>
#include <vector>

namespace {

// These numbers are written into the file as they stand: the colour type in IHDR, the filter at
// the head of each row.
enum TColourType : std::uint8_t { ctRgb = 2, ctPalette = 3, ctRgba = 6 };
enum TFilter : std::uint8_t { ftNone = 0, ftSub = 1, ftUp = 2 };

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// A chunk is length, type, data and check. The length counts the data alone, while the CRC covers
// type and data. The type is a five-element array because of the literal's closing null, which is
// not written.
void AppendChunk(QByteArray& out, const char (&type)[5], const char* data, std::size_t size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    // Kept as an offset, not a pointer, because the appends below may move the buffer.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, static_cast<qsizetype>(size));
    const auto* typeAndData = reinterpret_cast<const std::uint8_t*>(out.constData() + start);
    AppendBigEndian(out, static_cast<std::uint32_t>(
                             libdeflate_crc32(0, typeAndData, static_cast<std::size_t>(size + 4))));
}

// One pixel row of an RGB32 image as R, G, B bytes.
void RgbRow(const QRgb* pixels, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        out[0] = static_cast<std::uint8_t>(qRed(p));
        out[1] = static_cast<std::uint8_t>(qGreen(p));
        out[2] = static_cast<std::uint8_t>(qBlue(p));
        out += 3;
    }
}

// Writes the filter byte and the filtered row: Up when its differences are no larger than
// Sub's (the usual least-sum-of-differences heuristic, over these two), else Sub.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t size,
               std::size_t pixelBytes, std::uint8_t* out) {
    std::uint8_t* filtered = out + 1;
    // The first pixel has no left neighbour, so Sub leaves its bytes as they are. The later loops
    // run only when the row is longer than one pixel, and then `lead` equals `pixelBytes`.
    const std::size_t lead = std::min(pixelBytes, size);
    unsigned subSum = 0;
    for (std::size_t i = 0; i < lead; ++i)
        subSum += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(row[i])));
    // Differences wrap modulo 256 and are measured as signed bytes, so 255 counts as -1 and costs
    // 1, not 255.
    for (std::size_t i = lead; i < size; ++i)
        subSum += static_cast<unsigned>(
            std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - row[i - lead]))));
    if (above) {
        unsigned upSum = 0;
        for (std::size_t i = 0; i < size; ++i)
            upSum += static_cast<unsigned>(
                std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - above[i]))));
        // For the RGB row 10 20 30, 12 21 30 under 10 20 30, 10 20 30, Sub costs 60 + 3 = 63 and
        // Up costs 3, so Up is taken. A tie also goes to Up.
        if (upSum <= subSum) {
            out[0] = ftUp;
            for (std::size_t i = 0; i < size; ++i)
                filtered[i] = static_cast<std::uint8_t>(row[i] - above[i]);
            return;
        }
    }
    out[0] = ftSub;
    std::memcpy(filtered, row, lead);
    for (std::size_t i = lead; i < size; ++i)
        filtered[i] = static_cast<std::uint8_t>(row[i] - row[i - lead]);
}

// The 13 bytes of IHDR: two sizes of four bytes each, then five single bytes. It takes the
// converted image's size, which is that of the source.
QByteArray Header(const QImage& image, TColourType colourType) {
    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.append(static_cast<char>(8)); // bit depth
    header.append(static_cast<char>(colourType));
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    return header;
}

// Three bytes a colour, without alpha. A pixel is looked up by position, so the order here has to
// be the one `Index` counts in.
QByteArray PaletteData(const TColourTable& table) {
    QByteArray data;
    for (const QRgb colour : table.Colours()) {
        data.append(static_cast<char>(qRed(colour)));
        data.append(static_cast<char>(qGreen(colour)));
        data.append(static_cast<char>(qBlue(colour)));
    }
    return data;
}

QByteArray PaletteImageData(const QImage& image, const TColourTable& table) {
    const auto width = static_cast<std::size_t>(image.width());
    return CompressZlib(static_cast<std::size_t>(image.height()), width + 1,
                        [&](std::size_t first, std::size_t count, std::uint8_t* out) {
                            // A cache of one colour: the table is asked again only where the
                            // colour changes, so a long run costs one lookup. It starts from a
                            // real lookup of 0, so a first pixel of that value gets its index from
                            // the table too.
                            std::uint32_t previous = 0;
                            std::uint8_t index = table.Index(previous);
                            for (std::size_t y = first; y < first + count; ++y) {
                                const auto* pixels = reinterpret_cast<const QRgb*>(
                                    image.constScanLine(static_cast<int>(y)));
                                *out++ = ftNone;
                                for (std::size_t x = 0; x < width; ++x) {
                                    if (pixels[x] != previous) {
                                        previous = pixels[x];
                                        index = table.Index(previous);
                                    }
                                    *out++ = index;
                                }
                            }
                        });
}

// Rows of `pixelBytes`-byte pixels, converted by `convert(y, rowOut)` from the image's
// 32-bit pixels. A row equal to the one above (blank lines, gaps) is all zeros under Up and
// is neither converted nor measured.
template <typename Convert>
QByteArray FilteredImageData(const QImage& image, std::size_t pixelBytes, Convert convert) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * pixelBytes;
    // Both formats that EncodePng passes in hold four bytes a pixel, whatever `pixelBytes` the
    // output has.
    const std::size_t sourceBytes = static_cast<std::size_t>(image.width()) * 4;
    return CompressZlib(
        static_cast<std::size_t>(image.height()), rowBytes + 1,
        [&](std::size_t first, std::size_t count, std::uint8_t* out) {
            // Working rows of this strip's own, since another strip may be running at the same
            // time.
            std::vector<std::uint8_t> above(rowBytes);
            std::vector<std::uint8_t> row(rowBytes);
            // Up needs the row before the strip, and the strip holding it may be done later or
            // elsewhere, so it is converted again here. Only the very first strip has none.
            if (first > 0) convert(static_cast<int>(first - 1), above.data());
            for (std::size_t y = first; y < first + count; ++y) {
                // Compares source pixels before any conversion. Skipping the row leaves `above` as
                // it was, which is still right because the skipped row has the same content.
                if (y > 0 &&
                    std::memcmp(image.constScanLine(static_cast<int>(y)),
                                image.constScanLine(static_cast<int>(y - 1)), sourceBytes) == 0) {
                    out[0] = ftUp;
                    std::memset(out + 1, 0, rowBytes);
                    out += rowBytes + 1;
                    continue;
                }
                convert(static_cast<int>(y), row.data());
                // The image's first row passes null and so gets Sub.
                FilterRow(row.data(), y > 0 ? above.data() : nullptr, rowBytes, pixelBytes, out);
                out += rowBytes + 1;
                // The row just written becomes the one above; the old buffer is overwritten by the
                // next conversion.
                std::swap(row, above);
            }
        });
}

} // namespace

QByteArray EncodePng(const QImage& source) {
    if (source.isNull()) throw Exception("an empty picture cannot be written as PNG");

    QImage image;
    TColourType colourType = ctRgb;
    QByteArray palette;
    QByteArray imageData;
    if (source.hasAlphaChannel()) {
        // RGBA8888 stores its bytes in the order R, G, B, A on any platform, which is PNG's order,
        // so rows can be copied without touching single pixels.
        image = source.convertToFormat(QImage::Format_RGBA8888);
        colourType = ctRgba;
        const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
        imageData = FilteredImageData(image, 4, [&](int y, std::uint8_t* out) {
            std::memcpy(out, image.constScanLine(y), rowBytes);
        });
    } else {
        image = source.format() == QImage::Format_RGB32
                    ? source
                    : source.convertToFormat(QImage::Format_RGB32);
        // The palette is tried first, as one byte a pixel replaces three. When no table can be
        // made, the rows go out as filtered RGB.
        if (const std::optional<TColourTable> table = TColourTable::Of(image)) {
            colourType = ctPalette;
            palette = PaletteData(*table);
            imageData = PaletteImageData(image, *table);
        } else {
            imageData = FilteredImageData(image, 3, [&](int y, std::uint8_t* out) {
                RgbRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(), out);
            });
        }
    }

    // The length is given explicitly because these are the eight signature bytes of a PNG file,
    // not text.
    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    // The fixed parts come to 69 bytes with one IDAT: signature 8, IHDR 25, and 12 of framing each
    // for PLTE, IDAT and IEND.
    png.reserve(imageData.size() + palette.size() + 128);
    const QByteArray header = Header(image, colourType);
    AppendChunk(png, "IHDR", header.constData(), static_cast<std::size_t>(header.size()));
    // PLTE has to come before the first IDAT. An empty palette means RGB or RGBA.
    if (!palette.isEmpty())
        AppendChunk(png, "PLTE", palette.constData(), static_cast<std::size_t>(palette.size()));
    // A PNG chunk may hold at most 2^31 - 1 bytes, so larger data is split. Readers join
    // consecutive IDAT chunks into one stream: 2.5 GiB goes out as 1, 1 and 0.5 GiB.
    constexpr qsizetype kMaxChunk = qsizetype{1} << 30;
    for (qsizetype at = 0; at < imageData.size(); at += kMaxChunk)
        AppendChunk(png, "IDAT", imageData.constData() + at,
                    static_cast<std::size_t>(std::min(kMaxChunk, imageData.size() - at)));
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}
