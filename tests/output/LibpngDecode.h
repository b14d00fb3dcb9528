// Reading back a PNG file with libpng, the reference decoder.
#pragma once

#include <QByteArray>
#include <QImage>
#include <png.h>

// libpng's reading of a PNG file, as 8-bit RGBA; a null image when it refuses the file.
inline QImage DecodeWithLibpng(const QByteArray& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.constData(),
                                          static_cast<png_size_t>(file.size())))
        return {};
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_RGBA8888);
    if (!png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}
