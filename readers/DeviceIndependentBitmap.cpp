#include "DeviceIndependentBitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

bool KnownHeaderSize(std::uint32_t size) {
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 ||
           size == 64 || size == 108 || size == 124;
}

bool KnownCoding(std::uint16_t bitCount, std::uint32_t compression) {
    switch (compression) {
    case kRgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case kRle8:
        return bitCount == 8;
    case kRle4:
        return bitCount == 4;
    case kBitFields:
    case kAlphaBitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

// The table that takes a channel of `bits` bits, as Qt's decoder widened it (by a shift), to
// 0..255 by repeating its bits, as other decoders widen them (5-bit 31 is 255).
std::array<uchar, 256> WideningTable(int bits) {
    std::array<uchar, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Keeps only the channel's own top bits; whatever lies below them is cleared before the
        // filling.
        int wide = (v >> (8 - bits)) << (8 - bits);
        // Each pass doubles the number of filled bits. With 5 bits, 248 takes 248 >> 5 = 7 and
        // becomes 255; with 1 bit, 128 grows to 192, 240 and 255.
        for (int filled = bits; filled < 8; filled *= 2)
            wide |= wide >> filled;
        table[static_cast<std::size_t>(v)] = static_cast<uchar>(wide);
    }
    return table;
}

// Whether the RLE codes reach the last of `height` rows before they end (4 bits a pixel for
// RLE4): a line end or a delta moves to later rows, the end of the bitmap stops.
bool RleReachesLastRow(const unsigned char* p, std::uint64_t size, std::int64_t height, bool rle4) {
    std::uint64_t at = 0;
    std::int64_t row = 0;
    while (at + 1 < size && row < height) {
        const unsigned count = p[at], code = p[at + 1];
        at += 2;
        if (count > 0) continue; // a run
        if (code == 0) {         // end of line
            ++row;
        } else if (code == 1) { // end of bitmap
            break;
        } else if (code == 2) { // delta: right, then up
            if (at + 1 >= size) break;
            row += p[at + 1];
            at += 2;
        } else { // `code` pixels as they stand, padded to a whole word
            const std::uint64_t bytes = rle4 ? (code + 1) / 2 : code;
            at += (bytes + 1) & ~std::uint64_t{1};
        }
    }
    return row >= height - 1;
}

} // namespace

bool BitsFitHeader(const TDibHeader& header, const unsigned char* bits, std::uint64_t size) {
    if (header.Compression == kRle8 || header.Compression == kRle4)
        return RleReachesLastRow(bits, size, header.Height, header.Compression == kRle4);
    const std::uint64_t rowBits = static_cast<std::uint64_t>(header.Width) * header.BitCount;
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    return size >= stride * static_cast<std::uint64_t>(header.Height - 1) + (rowBits + 7) / 8;
}

QByteArray QtBitmapFile(const unsigned char* header, std::size_t headerBytes,
                        const TDibHeader& fields, const unsigned char* bits,
                        std::size_t bitsBytes) {
    constexpr std::uint32_t kV4HeaderSize = 108;
    const bool widened = fields.HeaderSize == 52 || fields.HeaderSize == 56;
    const std::size_t infoBytes = widened ? kV4HeaderSize : fields.HeaderSize;
    const std::size_t rest = headerBytes - fields.HeaderSize; // masks and colour table
    const std::size_t offset = kBitmapFileHeaderSize + infoBytes + rest;
    QByteArray file(static_cast<qsizetype>(offset), '\0');
    file.reserve(static_cast<qsizetype>(offset) + static_cast<qsizetype>(bitsBytes));
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file.data() + 2, static_cast<std::uint32_t>(offset + bitsBytes));
    PutU32(file.data() + 10, static_cast<std::uint32_t>(offset));
    char* info = file.data() + kBitmapFileHeaderSize;
    // The 52- and 56-byte headers are the 40-byte one and the red, green, blue (and alpha)
    // masks, as the 108-byte one begins; the rest of that (colour space) stays 0.
    std::memcpy(info, header, fields.HeaderSize);
    if (widened) PutU32(info, kV4HeaderSize);
    std::memcpy(info + infoBytes, header + fields.HeaderSize, rest);
    file.append(reinterpret_cast<const char*>(bits), static_cast<qsizetype>(bitsBytes));
    return file;
}

std::optional<TDibHeader> ReadDibHeader(const TLittleEndian& bytes, std::size_t offset) {
    TDibHeader h;
    h.HeaderSize = bytes.U32(offset);
    if (!KnownHeaderSize(h.HeaderSize) || !bytes.Has(offset, h.HeaderSize)) return std::nullopt;
    const bool core = h.HeaderSize == kCoreHeaderSize;
    // The 12-byte header has unsigned 16-bit sides, the others signed 32-bit ones, so only the
    // others can give a negative, top-down height.
    h.Width = core ? bytes.U16(offset + 4) : bytes.I32(offset + 4);
    const std::int64_t height = core ? bytes.U16(offset + 6) : bytes.I32(offset + 8);
    const std::uint16_t planes = bytes.U16(offset + (core ? 8 : 12));
    h.BitCount = bytes.U16(offset + (core ? 10 : 14));
    h.Compression = core ? kRgb : bytes.U32(offset + 16);
    if (planes != 1 || h.Width <= 0 || height == 0 || !KnownCoding(h.BitCount, h.Compression))
        return std::nullopt;
    // Only uncompressed bitmaps can be stored top-down.
    h.BottomUp = height > 0;
    if (!h.BottomUp && h.Compression != kRgb && h.Compression != kBitFields &&
        h.Compression != kAlphaBitFields)
        return std::nullopt;
    // Taken in 64 bits, where even the lowest 32-bit height, -2147483648, has a positive
    // counterpart.
    h.Height = std::llabs(height);

    std::uint64_t tableBytes = 0;
    std::uint64_t masksBytes = 0;
    if (core) {
        // Colour table entries are 3 bytes here and 4 after the larger headers: 8 bits a pixel
        // gives 768 bytes here.
        if (h.BitCount <= 8) tableBytes = (std::uint64_t{1} << h.BitCount) * 3;
    } else {
        const std::uint32_t used = bytes.U32(offset + 32);
        if (h.BitCount <= 8) {
            // More colours than the bit count can index is damage; a count of 0 means the full
            // table, so 4 bits a pixel gives 16 entries, 64 bytes.
            if (used > (1u << h.BitCount)) return std::nullopt;
            tableBytes = std::uint64_t{used != 0 ? used : (1u << h.BitCount)} * 4;
        } else {
            // These pixels do not index a table, but one that is present still lies before the
            // bits and must be skipped.
            tableBytes = std::uint64_t{used} * 4;
        }
        const bool fields = h.Compression == kBitFields || h.Compression == kAlphaBitFields;
        // Behind a 40-byte header the masks are extra bytes before the bits. Larger headers hold
        // them inside, at the same offset 40, so they add nothing there.
        if (fields && h.HeaderSize == kInfoHeaderSize)
            masksBytes = h.Compression == kBitFields ? 12 : 16;
        if (fields) {
            if (!bytes.Has(offset + kInfoHeaderSize, 12)) return std::nullopt;
            h.RedMask = bytes.U32(offset + kInfoHeaderSize);
            h.GreenMask = bytes.U32(offset + kInfoHeaderSize + 4);
            h.BlueMask = bytes.U32(offset + kInfoHeaderSize + 8);
        }
    }
    // No masks are stored for this coding; the 5-5-5 ones are filled in so that
    // ScaleNarrowChannels widens these pixels too.
    if (h.BitCount == 16 && h.Compression == kRgb) {
        h.RedMask = 0x7C00;
        h.GreenMask = 0x03E0;
        h.BlueMask = 0x001F;
    }
    h.BitsOffset = std::uint64_t{h.HeaderSize} + masksBytes + tableBytes;
    return h;
}

void ScaleNarrowChannels(QImage& image, const TDibHeader& header) {
    const auto bits = [](std::uint32_t mask) { return std::popcount(mask); };
    const int red = bits(header.RedMask), green = bits(header.GreenMask),
              blue = bits(header.BlueMask);
    // A count of 0 means that no mask is known, and 8 bits or more need no widening; such channels
    // go through the identity table.
    const auto narrow = [](int n) { return n > 0 && n < 8; };
    if (!narrow(red) && !narrow(green) && !narrow(blue)) return;
    const auto table = [&](int n) {
        std::array<uchar, 256> identity{};
        for (int v = 0; v < 256; ++v)
            identity[static_cast<std::size_t>(v)] = static_cast<uchar>(v);
        return narrow(n) ? WideningTable(n) : identity;
    };
    const std::array<uchar, 256> r = table(red), g = table(green), b = table(blue);
    // The loop below treats each pixel as a 32-bit QRgb, which holds for these formats only.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] =
                qRgba(r[static_cast<std::size_t>(qRed(p))], g[static_cast<std::size_t>(qGreen(p))],
                      b[static_cast<std::size_t>(qBlue(p))], qAlpha(p));
        }
    }
}

QImage DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size,
                 TReadBudget& budget) {
    if (!bytes.Has(offset, size)) return {};
    const TLittleEndian dib(bytes.Data() + offset, size);
    const std::optional<TDibHeader> header = ReadDibHeader(dib, 0);
    if (!header) return {};
    // Its memory is backed by its bits: a bitmap of a few bytes cannot make a large one.
    budget.NoteCodedData(static_cast<std::int64_t>(size));
    if (header->BitsOffset > size) return {};
    budget.DeclareBitmap(header->Width, header->Height);
    const auto bitsOffset = static_cast<std::size_t>(header->BitsOffset);
    if (!BitsFitHeader(*header, dib.Data() + bitsOffset, size - bitsOffset)) {
        budget.ReleaseMemory(4 * header->Width * header->Height);
        return {};
    }

    // Qt's reader takes the DIB as a bitmap file.
    QByteArray file =
        QtBitmapFile(dib.Data(), bitsOffset, *header, dib.Data() + bitsOffset, size - bitsOffset);
    // Only Qt's bitmap decoder: a DIB that it refuses is not tried as some other format.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image) ||
        image.size() != QSize(static_cast<int>(header->Width), static_cast<int>(header->Height))) {
        budget.ReleaseMemory(4 * header->Width * header->Height);
        return {};
    }
    ScaleNarrowChannels(image, *header);
    // Indices past the colour table become black here, before a brush or a drawing reads the
    // table with them.
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}
