// Decoding through Qt's image readers, with the size checked before any pixels are allocated.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <string>

// Decodes `data` as `format` ("bmp", "ico"). Raises EInvalidGraphic `damagedMessage` when Qt
// cannot read the file or makes a picture of another size than it declared.
QImage DecodeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage);

// The size Qt's reader finds in the header of `data`; raises EInvalidGraphic `damagedMessage`
// when it finds none.
QSize SizeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage);
