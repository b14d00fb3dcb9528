#include "PixelGraphic.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "Messages.h"

#include <QPainter>
#include <string>

void TPixelGraphic::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, FImage);
}

QImage AllocatePixels(int width, int height, QImage::Format format) {
    QImage image = AllocateImage(width, height, format);
    if (image.isNull())
        throw EOutOfResources(
            Message(QT_TRANSLATE_NOOP("Picture", "Cannot allocate the picture: %1 x %2 pixels"),
                    {std::to_string(width), std::to_string(height)}));
    return image;
}
