#include "BitmapReader.h"

#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "Messages.h"
#include "QtImageDecoder.h"

namespace {

constexpr std::size_t kHeightField = kBitmapFileHeaderSize + 8;

} // namespace

std::unique_ptr<TBitmap> ReadBitmap(QByteArrayView data, TReadBudget& budget) {
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    const std::string damaged = Message(QT_TRANSLATE_NOOP("Picture", "Bitmap image is not valid"));
    const std::optional<TDibHeader> header =
        bytes.U16(0) == 0x4D42 ? ReadDibHeader(bytes, kBitmapFileHeaderSize) : std::nullopt;
    // Qt reads the bits from wherever it is when their offset lies past the end.
    if (!header || bytes.U32(10) > bytes.Size()) throw EInvalidGraphic(damaged);
    budget.DeclarePicture(header->Width, header->Height);

    // Top-down bitmaps go to Qt's decoder as the bottom-up bitmap they read as, then turned over.
    QByteArray file = QByteArray::fromRawData(data.data(), data.size());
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
