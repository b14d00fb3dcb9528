// The calendar on paper, in vector: for PDF files and printers.
#pragma once

#include "PrintSettings.h"

#include "Font.h"
#include "SheetLayout.h"

#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <utility>

// "カレンダー 2025年1月–2025年12月": the first and the last month on the sheet, in the form of
// its year titles: "令和7年1月–令和7年12月" for era titles, the first month in the era of its
// first day and the last in that of its last day; for both, the plain title with those era years
// after it once, "2019年4月–2019年6月 (平成31年–令和元年)".
QString CalendarTitle(const TSheetLayout& layout);

// The picture under the calendar as print draws it: its part `Source` over `Target` of the
// calendar's picture (in its pixels) on white; a picture fitted to the sheet keeps its own pixels
// this way, up to the print's resolution. From an image: the picture at its own size.
struct TPrintUnderlay {
    QImage Picture; // null: none
    QRectF Source;
    QRectF Target;

    TPrintUnderlay() = default;
    TPrintUnderlay(const QImage& picture) // NOLINT(google-explicit-constructor): the usual case
        : Picture(picture), Source(picture.rect()), Target(picture.rect()) {}
    TPrintUnderlay(QImage picture, const QRectF& source, const QRectF& target)
        : Picture(std::move(picture)), Source(source), Target(target) {}
};

// Paints the layout on a printer or PDF writer whose painter is `painter`, in
// vector: the ink of each drawing (InkBox) scaled to fill the page's paint rectangle in one
// direction, centred in the other, proportions kept; text as glyphs of `font`, grid lines
// `lineMillimetres` wide. With `pagePerCalendarPage` each page of the calendar goes on a device
// page of its own. `underlay` is the picture the calendar is drawn over (null: none), embedded at
// its own resolution, or at `maxDpi` where it would print finer.
void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TSheetLayout& layout,
                   const TFont& font, const TPrintUnderlay& underlay,
                   const TPrintSettings& settings);

// What one printed page shows, in screen pixels (only its proportions count): the sheet, the
// whole picture when the calendar is drawn over one, or a page of the calendar with the gaps
// around it. For choosing the orientation (PrintPageLayout).
QSizeF PrintContentSize(const TSheetLayout& layout, bool pagePerCalendarPage);

// The calendar as a PDF document: title, creator "calendarx", the paper, orientation, margins
// and line width of `settings`. `underlayJpeg`, the JPEG file the underlay was read from (or
// nothing), is embedded as it is where the underlay is embedded at its own pixels.
QByteArray PdfFromCalendar(const TSheetLayout& layout, const TFont& font,
                           const TPrintUnderlay& underlay, const TPrintSettings& settings,
                           const QByteArray& underlayJpeg = {});
