#include "BitmapReader.h"

#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "Messages.h"
#include "PixelGraphic.h"
#include "QtImageDecoder.h"

namespace {

constexpr std::size_t kHeightField = kBitmapFileHeaderSize + 8;

} // namespace

std::unique_ptr<TGraphic> ReadBitmap(QByteArrayView data, TReadBudget& budget) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    const std::string damaged = Message(QT_TRANSLATE_NOOP("Picture", "Bitmap image is not valid"));
    const std::optional<TDibHeader> header =
        bytes.U16(0) == 0x4D42 ? ReadDibHeader(bytes, kBitmapFileHeaderSize) : std::nullopt;
    // Qt reads the bits from wherever it is when their offset lies past the end.
    const std::uint32_t bitsAt = bytes.U32(10);
    if (!header || bitsAt > bytes.Size()) throw EInvalidGraphic(damaged);
    // Its size first, then whether its bits hold that much: a few bytes that declare a large
    // picture are damaged.
    CheckPictureSize(header->Width, header->Height, budget.Limits().MaxPicturePixels);
    if (!BitsFitHeader(*header, bytes.Data() + bitsAt, bytes.Size() - bitsAt))
        throw EInvalidGraphic(damaged);
    if (budget.Request().SizeOnly)
        return DeclaredPictureSize(header->Width, header->Height, budget);
    budget.DeclarePicture(header->Width, header->Height);

    // Top-down bitmaps go to Qt's decoder as the bottom-up bitmap they read as, then turned over.
    QByteArray file = QByteArray::fromRawData(data.data(), data.size());
    if (header->HeaderSize == 52 || header->HeaderSize == 56) {
        const std::size_t headerEnd = kBitmapFileHeaderSize + header->BitsOffset;
        if (headerEnd > bitsAt) throw EInvalidGraphic(damaged);
        file = QtBitmapFile(bytes.Data() + kBitmapFileHeaderSize, header->BitsOffset, *header,
                            bytes.Data() + bitsAt, bytes.Size() - bitsAt);
    }
    if (!header->BottomUp) {
        file.detach();
        PutU32(file.data() + kHeightField, static_cast<std::uint32_t>(header->Height));
    }
    QImage image = DecodeWithQt(file, "bmp", damaged);
    if (!header->BottomUp) image.mirror(false, true);
    ScaleNarrowChannels(image, *header);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->Assign(image);
    return bitmap;
}
