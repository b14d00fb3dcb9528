// The calendar on paper: drawn again at the printer's resolution, for PDF files and printers.
#pragma once

#include "PrintSettings.h"

#include "CalendarX.h"
#include "Font.h"

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

// "カレンダー 2025年1月–2025年12月": the first and the last month the calendar laid out.
QString CalendarTitle(const TCalendarX& calendar);

// Paints the calendar's last redraw on a printer or PDF writer whose painter is `painter`:
// the calendar is laid out again with the same settings and `font` scaled to the device's
// resolution, the largest that fits the page's paint rectangle, and its picture is drawn
// pixel for pixel, centred, under a text layer of the sheet text (invisible, for searching
// and selecting). With `pagePerCalendarPage` each page of the calendar goes on a device page
// of its own (the device's page layout is kept; PdfFromCalendar sets each page's
// orientation). Raises the platform's errors (a picture too large to be had).
void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TCalendarX& calendar,
                   const TFont& font, bool pagePerCalendarPage);

// The calendar as a PDF document: title, creator "calendarx", the paper, orientation,
// margins and resolution of `settings`.
QByteArray PdfFromCalendar(const TCalendarX& calendar, const TFont& font,
                           const TPrintSettings& settings);
