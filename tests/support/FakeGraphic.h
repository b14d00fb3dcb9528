// A graphic that is no bitmap: it draws itself, a 3 x 3 red square with a blue centre, and has
// no pixels of its own (as metafiles and icons).
#pragma once

#include "Graphic.h"

#include <QColor>
#include <QPainter>

class TFakeGraphic : public TGraphic {
  public:
    int Width() const override { return 3; }
    int Height() const override { return 3; }
    void Paint(QPainter& painter, int x, int y) const override {
        painter.fillRect(x, y, 3, 3, QColor(Qt::red));
        painter.fillRect(x + 1, y + 1, 1, 1, QColor(Qt::blue));
    }
};
