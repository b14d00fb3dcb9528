/*
 * Turns icon data into a TIcon by one of two routes, chosen by the directory's first entry. An
 * image with a PNG signature goes to libpng; other data goes to Qt, after a check that a DIB there
 * has the bits its header declares. Both routes learn the size first, so that a request for the
 * size alone ends early and the budget hears of the picture before its pixels are decoded.
 */
#include "Icon.h"

#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "LittleEndian.h"
#include "Messages.h"
#include "QtImageDecoder.h"

#include <algorithm>
#include <cstring>
#include <png.h>

namespace {

std::string Damaged() { return Message(QT_TRANSLATE_NOOP("Picture", "Icon image is not valid")); }

// The first entry thus fills bytes 6 to 21, with its image's size at byte 14 and its offset at 18.
constexpr std::size_t kDirectoryBytes = 6, kEntryBytes = 16;

// The first image of the directory, when it is a PNG: its bytes.
QByteArrayView FirstPng(QByteArrayView data) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    if (bytes.U16(0) != 0 || bytes.U16(2) != 1 || bytes.U16(4) == 0 ||
        !bytes.Has(kDirectoryBytes, kEntryBytes))
        return {};
    const std::uint32_t size = bytes.U32(kDirectoryBytes + 8);
    const std::uint32_t offset = bytes.U32(kDirectoryBytes + 12);
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!bytes.Has(offset, size) || size < sizeof kSignature) return {};
    if (std::memcmp(bytes.Data() + offset, kSignature, sizeof kSignature) != 0) return {};
    return data.sliced(offset, size);
}

// Whether the first image of the directory, when it is a DIB, holds the bits its header
// declares (whose height counts the mask's rows too).
bool FirstDibFits(QByteArrayView data) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    // True also stands for no verdict: without a whole entry, or with a header that can't be read,
    // the data goes on to Qt.
    if (!bytes.Has(kDirectoryBytes, kEntryBytes)) return true;
    const std::uint32_t size = bytes.U32(kDirectoryBytes + 8);
    const std::uint32_t offset = bytes.U32(kDirectoryBytes + 12);
    if (!bytes.Has(offset, size)) return false;
    const TLittleEndian image(bytes.Data() + offset, size);
    std::optional<TDibHeader> header = ReadDibHeader(image, 0);
    if (!header) return true;
    // An icon of 32 x 32 pixels declares a height of 64, colour rows and mask rows together; half
    // of it is tested here.
    header->Height = std::max<std::int64_t>(header->Height / 2, 1);
    // The offset is compared first because the sizes are unsigned: an offset past the end would
    // make the subtraction wrap to a huge count.
    return header->BitsOffset <= size &&
           BitsFitHeader(*header, image.Data() + header->BitsOffset, size - header->BitsOffset);
}

// libpng's simplified reading, which keeps its errors to itself instead of printing them.
std::unique_ptr<TGraphic> DecodePng(QByteArrayView png, TReadBudget& budget) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), static_cast<std::size_t>(png.size())))
        throw EInvalidGraphic(Damaged());
    // Set up right after the successful start, so that libpng's state is freed on each way out
    // below, exceptions from the budget or the allocation included.
    struct TFree {
        png_image& Image;
        ~TFree() { png_image_free(&Image); }
    } release{image};
    if (budget.Request().SizeOnly) return DeclaredPictureSize(image.width, image.height, budget);
    budget.DeclarePicture(image.width, image.height);
    image.format = PNG_FORMAT_BGRA; // QImage's ARGB32 on a little-endian machine
    QImage pixels = AllocatePixels(static_cast<int>(image.width), static_cast<int>(image.height),
                                   QImage::Format_ARGB32);
    // The stride counts components, which are single bytes in this format, so bytesPerLine fits as
    // it is.
    if (!png_image_finish_read(&image, nullptr, pixels.bits(),
                               static_cast<png_int_32>(pixels.bytesPerLine()), nullptr))
        throw EInvalidGraphic(Damaged());
    return std::make_unique<TIcon>(std::move(pixels));
}

} // namespace

std::unique_ptr<TGraphic> ReadIcon(QByteArrayView data, TReadBudget& budget) {
    if (const QByteArrayView png = FirstPng(data); !png.isEmpty()) return DecodePng(png, budget);
    if (!FirstDibFits(data)) throw EInvalidGraphic(Damaged());
    const QSize size = SizeWithQt(data, "ico", Damaged());
    if (budget.Request().SizeOnly) return DeclaredPictureSize(size.width(), size.height(), budget);
    budget.DeclarePicture(size.width(), size.height());
    return std::make_unique<TIcon>(DecodeWithQt(data, "ico", Damaged()));
}
