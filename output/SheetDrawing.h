// The calendar drawn in vector onto any painter (PDF writer, printer, SVG generator): what one
// drawing shows, the whole sheet or one page of it, and the drawing itself, from the layout of
// a redraw.
#pragma once

#include "Font.h"
#include "SheetLayout.h"

#include <QImage>
#include <QPainter>
#include <QSize>
#include <cstdint>
#include <vector>

// One drawing: `Size` in the calendar's picture pixels, whose point `Offset` lands on (0, 0).
struct TDrawnPart {
    QSize Size;
    QPoint Offset;
    std::int32_t OnlyPage = 0; // 0: every page
    bool OverPicture = false;  // the calendar's picture (the underlay, or white) under the pages
};

// The whole sheet: the sheet itself, or, when the calendar is drawn over a picture, the whole
// picture with the sheet at its place.
TDrawnPart WholeSheetPart(const TSheetLayout& layout);
// Each page of the sheet with months, with the gaps around it, on white.
std::vector<TDrawnPart> PageParts(const TSheetLayout& layout);

// Where the part shows anything, in its picture pixels: the box of the months and titles drawn
// (their glyphs and grid lines, not the blank cells of the text grid around them), or the whole
// part when it shows a picture or nothing. Measured on a drawing of the part, finer than its
// pixels where it is small, coarser where it is large.
// it is large (to within a pixel or two of the part's own).
QRectF InkBox(const TDrawnPart& part, const TSheetLayout& layout, const TFont& font,
              bool overPicture);

// Draws the part at the painter's origin in its picture pixels, scaled by the painter's
// transform, the pages of the sheet only: pages as white rectangles, text as glyphs in `font`, red
// as a colour, grid lines as strokes `lineWidth` pixels wide. `underlay` is the picture under the
// pages, drawn over `underlayAt` of the calendar's picture (empty: all of it) on white (a null
// image stands for a white one).
void DrawPart(QPainter& painter, const TDrawnPart& part, const TSheetLayout& layout,
              const TFont& font, const QImage& underlay, double lineWidth,
              const QRectF& underlayAt = {});
