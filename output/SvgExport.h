// The calendar as SVG: the drawing of the PDF at the picture's own scale, one file for the sheet.
#pragma once

#include "Font.h"
#include "SheetLayout.h"

#include <QByteArray>
#include <QImage>

// The whole sheet (or, drawn over a picture, the whole picture) one unit a pixel of the PNG:
// text as text in the calendar font, red as a colour, grid lines one pixel wide on the pixels
// the PNG's take. `underlay` as for the PDF.
QByteArray SvgFromCalendar(const TSheetLayout& layout, const TFont& font, const QImage& underlay);
