#include "QtImageDecoder.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "QtWarningsMuted.h"

#include <QBuffer>
#include <QImageReader>

QImage DecodeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage) {
    const TQtWarningsMuted muted;
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead()) throw EInvalidGraphic(damagedMessage);
    const QSize size = reader.size();
    if (!size.isValid()) throw EInvalidGraphic(damagedMessage);
    CheckBitmapSize(size.width(), size.height());
    QImage image;
    if (!reader.read(&image) || image.isNull()) throw EInvalidGraphic(damagedMessage);
    // The declared size is what was checked; a reader that made more refuses the file.
    CheckBitmapSize(image.width(), image.height());
    return image;
}
