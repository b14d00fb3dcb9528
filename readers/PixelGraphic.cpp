#include "PixelGraphic.h"

#include <QPainter>

void TPixelGraphic::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, FImage);
}
