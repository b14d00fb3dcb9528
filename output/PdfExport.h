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
// resolution, at the largest whole-pixel font size that fits the page's paint rectangle; its
// picture is drawn centred and scaled by the little that is left (less than a font pixel) to
// fill the rectangle, under a text layer of the sheet text (invisible, for searching and
// selecting). With `pagePerCalendarPage` each page of the calendar goes on a device page of
// its own, in the device's page layout. Raises the platform's errors (a picture too large).
void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TCalendarX& calendar,
                   const TFont& font, bool pagePerCalendarPage);

// What one printed page shows, in screen pixels (only its proportions count): the sheet, the
// whole picture when the calendar is drawn over one, or a page of the calendar with the gaps
// around it. For choosing the orientation (PrintPageLayout).
QSizeF PrintContentSize(const TCalendarX& calendar, bool pagePerCalendarPage);

// The calendar as a PDF document: title, creator "calendarx", the paper, orientation,
// margins and resolution of `settings`.
QByteArray PdfFromCalendar(const TCalendarX& calendar, const TFont& font,
                           const TPrintSettings& settings);
