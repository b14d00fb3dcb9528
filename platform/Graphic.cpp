/*
 * Supplies the fallback behaviour for graphics without pixels or special drawing.
 */
#include "Graphic.h"

#include "Canvas.h"

#include <QImage>

QImage TGraphic::Pixels() const { return {}; }

void TGraphic::DrawOn(TCanvas& canvas, int x, int y) const { canvas.PaintGraphic(x, y, *this); }
