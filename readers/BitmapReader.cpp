#include "BitmapReader.h"

#include "DeviceIndependentBitmap.h"
#include "Exceptions.h"
#include "QtImageDecoder.h"

std::unique_ptr<TBitmap> ReadBitmap(QByteArrayView data) {
    // Qt's reader refuses large sizes as damaged; the size is checked here first so that the
    // message names it.
    const TLittleEndian bytes(reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<std::size_t>(data.size()));
    const char* const damaged = "ビットマップイメージが不正です";
    TDibSize size;
    if (bytes.U16(0) == 0x4D42 && ReadDibSize(bytes, kBitmapFileHeaderSize, size))
        CheckBitmapSize(size.Width, size.Height);
    // Qt reads the bits from wherever it is when their offset lies past the end.
    if (bytes.U32(10) > bytes.Size()) throw EInvalidGraphic(damaged);
    const QImage image = DecodeWithQt(data, "bmp", damaged);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->Assign(image);
    return bitmap;
}
