/*
 * Draws decoded pixels and allocates the images decoders fill, turning a null image into an
 * exception so that callers need not test for one.
 */
#include "PixelGraphic.h"

#include "Bitmap.h"
#include "Exceptions.h"

#include <QPainter>
#include <string>

void TPixelGraphic::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, FImage);
}

QImage AllocatePixels(int width, int height, QImage::Format format) {
    QImage image = AllocateImage(width, height, format);
    if (image.isNull())
        throw EOutOfResources("画像を確保できません: " + std::to_string(width) + " x " +
                              std::to_string(height) + " ピクセル");
    return image;
}
