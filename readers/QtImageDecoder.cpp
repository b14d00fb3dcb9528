/*
 * Checks that Qt can read the data as the named format, takes the size its header declares and, in
 * DecodeWithQt, decodes the pixels too. A failure in the header or the pixels, or a decoded size
 * that differs, becomes EInvalidGraphic with the caller's message, while Qt's own warnings are
 * muted for the length of the call.
 */
#include "QtImageDecoder.h"

#include "Exceptions.h"
#include "QtWarningsMuted.h"

#include <QBuffer>
#include <QImageReader>

namespace {

class TQtReader {
  public:
    TQtReader(QByteArrayView data, const char* format)
        : FBytes(QByteArray::fromRawData(data.data(), data.size())), FBuffer(&FBytes),
          FReader(&FBuffer, format) {
        FBuffer.open(QIODevice::ReadOnly);
        // Only the decoder of `format`: bytes of another format are not handed to its plugin.
        FReader.setDecideFormatFromContent(false);
        FReader.setAutoDetectImageFormat(false);
    }
    QImageReader& operator*() { return FReader; }
    QImageReader* operator->() { return &FReader; }

  private:
    // fromRawData does not copy, so the caller's data must outlive the reader. The members point
    // one to the next and must keep this order: built from bytes to reader, destroyed in reverse.
    QByteArray FBytes;
    QBuffer FBuffer;
    QImageReader FReader;
};

QSize DeclaredSize(QImageReader& reader, const std::string& damagedMessage) {
    if (!reader.canRead()) throw EInvalidGraphic(damagedMessage);
    const QSize size = reader.size();
    if (!size.isValid()) throw EInvalidGraphic(damagedMessage);
    return size;
}

} // namespace

QSize SizeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage) {
    const TQtWarningsMuted muted;
    TQtReader reader(data, format);
    return DeclaredSize(*reader, damagedMessage);
}

QImage DecodeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage) {
    const TQtWarningsMuted muted;
    TQtReader reader(data, format);
    const QSize size = DeclaredSize(*reader, damagedMessage);
    QImage image;
    if (!reader->read(&image) || image.isNull()) throw EInvalidGraphic(damagedMessage);
    // The declared size is what was charged; a reader that made another refuses the file.
    if (image.size() != size) throw EInvalidGraphic(damagedMessage);
    return image;
}
