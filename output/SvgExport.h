// The calendar as SVG: the drawing of the PDF at the picture's own scale, one file for the sheet.
#pragma once

#include "Font.h"
#include "SheetLayout.h"

#include <QByteArray>
#include <QImage>

// The whole sheet (or, drawn over a picture, the whole picture) one unit a pixel of the PNG:
// text as text in the calendar font with a generic family after it, each word at its own place;
// red as a colour; grid lines one pixel wide on the pixels the PNG's take; compact groups.
// `underlay` as for the PDF, drawn at its own size: embedded as `underlayJpeg` (the JPEG file
// whose pixels it is, or nothing) where viewers show that file as it was read, else as the
// program's own PNG.
QByteArray SvgFromCalendar(const TSheetLayout& layout, const TFont& font, const QImage& underlay,
                           const QByteArray& underlayJpeg = {});

// The generator's SVG text made compact: without the groups that hold nothing (at any depth),
// a group following one of the same look merged into it, and the font a text's group names
// already left out of the text.
QByteArray CompactGroups(const QByteArray& svg);
