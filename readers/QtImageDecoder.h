// Decoding through Qt's image readers, with the size checked before any pixels are allocated.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <string>

// Decodes `data` as `format` ("bmp", "ico"). Raises EOutOfResources when the declared size is
// too large and EInvalidGraphic `damagedMessage` when Qt cannot read the file.
QImage DecodeWithQt(QByteArrayView data, const char* format, const std::string& damagedMessage);
