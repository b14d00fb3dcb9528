#include "BitmapReader.h"

#include "QtImageDecoder.h"

std::unique_ptr<TBitmap> ReadBitmap(QByteArrayView data) {
    const QImage image = DecodeWithQt(data, "bmp", "ビットマップイメージが不正です");
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->Assign(image);
    return bitmap;
}
