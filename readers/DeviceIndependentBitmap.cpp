#include "DeviceIndependentBitmap.h"

#include "Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdlib>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBitFields = 3;

} // namespace

bool ReadDibSize(const TLittleEndian& bytes, std::size_t offset, TDibSize& size) {
    const std::uint32_t headerSize = bytes.U32(offset);
    if (headerSize == kCoreHeaderSize && bytes.Has(offset, kCoreHeaderSize)) {
        size.Width = bytes.U16(offset + 4);
        size.Height = bytes.U16(offset + 6);
        return true;
    }
    if (headerSize >= kInfoHeaderSize && bytes.Has(offset, kInfoHeaderSize)) {
        size.Width = std::llabs(static_cast<long long>(bytes.I32(offset + 4)));
        size.Height = std::llabs(static_cast<long long>(bytes.I32(offset + 8)));
        return true;
    }
    return false;
}

bool IsBottomUp(const TLittleEndian& bytes, std::size_t offset) {
    return bytes.U32(offset) == kCoreHeaderSize || bytes.I32(offset + 8) > 0;
}

QImage DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size) {
    TDibSize dibSize;
    if (!bytes.Has(offset, size) || !ReadDibSize(bytes, offset, dibSize)) return {};
    CheckBitmapSize(dibSize.Width, dibSize.Height);

    // The colour table's size, to find the bits: Qt's reader takes the DIB as a bitmap file.
    const std::uint32_t headerSize = bytes.U32(offset);
    const bool core = headerSize == kCoreHeaderSize;
    const std::uint16_t bitCount = bytes.U16(offset + (core ? 10 : 14));
    std::uint64_t tableBytes = 0;
    if (core) {
        if (bitCount <= 8) tableBytes = (std::uint64_t{1} << bitCount) * 3;
    } else {
        const std::uint32_t compression = bytes.U32(offset + 16);
        const std::uint32_t used = bytes.U32(offset + 32);
        if (bitCount <= 8)
            tableBytes = std::uint64_t{used != 0 ? used : (1u << bitCount)} * 4;
        else
            tableBytes = std::uint64_t{used} * 4;
        if (compression == kBitFields && headerSize == kInfoHeaderSize) tableBytes += 12;
    }
    const std::uint64_t bitsOffset = kBitmapFileHeaderSize + std::uint64_t{headerSize} + tableBytes;
    if (bitsOffset > kBitmapFileHeaderSize + size) return {};

    // "BM", the file's size, 4 reserved bytes, the offset of the bits.
    char header[kBitmapFileHeaderSize] = {'B', 'M'};
    PutU32(header + 2, static_cast<std::uint32_t>(kBitmapFileHeaderSize + size));
    PutU32(header + 10, static_cast<std::uint32_t>(bitsOffset));
    QByteArray file;
    file.reserve(static_cast<qsizetype>(size) + qsizetype{kBitmapFileHeaderSize});
    file.append(header, kBitmapFileHeaderSize);
    file.append(reinterpret_cast<const char*>(bytes.Data() + offset), static_cast<qsizetype>(size));
    // Only Qt's bitmap decoder: a DIB that it refuses is not tried as some other format.
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image)) return {};
    return image;
}
