/*
 * Draws the calendar in vector on any paged device and builds the PDF document from it.
 * PdfFromCalendar sets up a writer with the title, resolution and page layout, lets PaintForPrint
 * draw the pages into a memory buffer, and edits the bytes once the writer has finished.
 * PaintForPrint works in the layout's own pixels and leaves the fitting to the painter's
 * transform, so line widths and picture resolution have to be converted through the same scale.
 */
#include "PdfExport.h"

#include "PdfEdits.h"
#include "SheetDrawing.h"

#include "Exceptions.h"
#include "ShiftJis.h"
#include "Titles.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The PDF writer's units: fine enough that every position is kept; the output is vector and
// the same whatever --dpi says.
constexpr int kPdfUnitsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

// "2027年1月", or "令和9年1月" with `era`, an era year in Shift-JIS (none: the plain form).
QString MonthText(std::int32_t year, std::int32_t month, const std::string& era = {}) {
    if (era.empty()) return QStringLiteral("%1年%2月").arg(year).arg(month);
    return SjisToUnicode(era) + QString::number(month) + QStringLiteral("月");
}

// The title of the months from `first` to `last`, each as (year, month).
QString TitleOfMonths(TPoint first, TPoint last, TYearTitle style) {
    const QString dash = QStringLiteral("–");
    QString plain = MonthText(first.X, first.Y) + dash + MonthText(last.X, last.Y);
    if (style == TYearTitle::Plain) return plain;
    const std::string firstEra = EraYearOfMonth(first.X, first.Y);
    const std::string lastEra = EraYearAtMonthEnd(last.X, last.Y);
    // Each end is written in its own era, so a range that crosses a change of era shows both
    // names.
    if (style == TYearTitle::Era)
        return MonthText(first.X, first.Y, firstEra) + dash + MonthText(last.X, last.Y, lastEra);
    QString eras = SjisToUnicode(firstEra);
    // Two months of the same era year give it once; the dash is left out when the first month has
    // no era year.
    if (lastEra != firstEra) eras += (eras.isEmpty() ? QString() : dash) + SjisToUnicode(lastEra);
    return eras.isEmpty() ? plain : plain + QStringLiteral(" (") + eras + ')';
}

// The underlay no finer than `dpi` where it is drawn `drawnInches` wide.
QImage UnderlayAt(const QImage& underlay, double drawnInches, int dpi) {
    if (underlay.isNull() || drawnInches <= 0) return underlay;
    const double ppi = underlay.width() / drawnInches;
    // Pictures are only made smaller, never larger. One 6000 pixels wide drawn over 10 inches has
    // 600 per inch; at a dpi of 300 the factor is 0.5 and 3000 pixels remain.
    if (ppi <= dpi) return underlay;
    const double factor = dpi / ppi;
    // A very thin picture could round to 0 pixels, which would give a null image.
    return underlay.scaled(std::max(1, static_cast<int>(std::lround(underlay.width() * factor))),
                           std::max(1, static_cast<int>(std::lround(underlay.height() * factor))),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString CalendarTitle(const TSheetLayout& layout) {
    const TPoint first = layout.Plan.FirstMonth();
    const TPoint last = layout.Plan.LastMonth();
    return QStringLiteral("カレンダー ") +
           TitleOfMonths(first, last, layout.Settings().Style.YearTitle);
}

void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TSheetLayout& layout,
                   const TFont& font, const TPrintUnderlay& underlay,
                   const TPrintSettings& settings) {
    // The part of the picture drawn, at its own pixels.
    const QRect source = underlay.Source.toAlignedRect();
    // A picture used whole is passed on without copying its pixels.
    const QImage picture = underlay.Picture.isNull() || source == underlay.Picture.rect()
                               ? underlay.Picture
                               : underlay.Picture.copy(source);
    const std::vector<TDrawnPart> parts = settings.PagePerCalendarPage
                                              ? PageParts(layout)
                                              : std::vector<TDrawnPart>{WholeSheetPart(layout)};
    const int resolution = device.logicalDpiX();
    const QRect room = device.pageLayout().paintRectPixels(resolution);
    if (room.isEmpty()) throw Exception("the page has no room inside its margins");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TDrawnPart& part = parts[i];
        if (part.Size.isEmpty()) throw Exception("the calendar has nothing to print");
        // The device already has its first page once the painter is active, so a new one is begun
        // only between drawings.
        if (i > 0) device.newPage();
        // The painter's origin is the paint rectangle's top-left corner. The ink, not the blank
        // cells around it, fills the room in one direction and is centred in the other.
        const QRectF ink = InkBox(part, layout, font, !picture.isNull());
        // The smaller ratio makes both directions fit. A room of 9000 by 12000 and ink of 900 by
        // 600 give 10 and 20, so the scale is 10 and the height is centred.
        const double scale = std::min(static_cast<double>(room.width()) / ink.width(),
                                      static_cast<double>(room.height()) / ink.height());
        // The painter scales the pen too, so the width is divided by the scale beforehand. At 1200
        // units per inch 0.1 mm is about 4.72 units, which at scale 10 is 0.47 layout pixels.
        const double lineWidth =
            settings.LineMillimetres * resolution / kMillimetresPerInch / scale;
        const QImage under =
            part.OverPicture
                ? UnderlayAt(picture, underlay.Target.width() * scale / resolution, settings.Dpi)
                : QImage();
        // Transforms add up on the painter, so without save and restore each page would start from
        // the one before.
        painter.save();
        // The translation is set before the scale and therefore counts in device units; it brings
        // the centre of the ink to the centre of the room.
        painter.translate(room.width() / 2.0 - ink.center().x() * scale,
                          room.height() / 2.0 - ink.center().y() * scale);
        painter.scale(scale, scale);
        DrawPart(painter, part, layout, font, under, lineWidth, underlay.Target);
        painter.restore();
    }
}

QSizeF PrintContentSize(const TSheetLayout& layout, bool pagePerCalendarPage) {
    const std::vector<TDrawnPart> pages =
        pagePerCalendarPage ? PageParts(layout) : std::vector<TDrawnPart>{};
    // One page layout serves the whole document, so the first page stands for all; without any
    // calendar pages the whole sheet is measured.
    const TDrawnPart part = pages.empty() ? WholeSheetPart(layout) : pages.front();
    return {static_cast<double>(part.Size.width()), static_cast<double>(part.Size.height())};
}

QByteArray PdfFromCalendar(const TSheetLayout& layout, const TFont& font,
                           const TPrintUnderlay& underlay, const TPrintSettings& settings,
                           const QByteArray& underlayJpeg) {
    const QSizeF content = PrintContentSize(layout, settings.PagePerCalendarPage);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own so that the document is complete in pdf before
        // its bytes are edited. Resolution and page layout are set before the painter begins on
        // the first page.
        QPdfWriter writer(&buffer);
        writer.setTitle(CalendarTitle(layout));
        writer.setCreator(QStringLiteral("calendarx"));
        writer.setResolution(kPdfUnitsPerInch);
        writer.setPageLayout(PrintPageLayout(settings, content));
        QPainter painter(&writer);
        if (!painter.isActive()) throw Exception("the PDF cannot be drawn");
        PaintForPrint(writer, painter, layout, font, underlay, settings);
        painter.end();
    }
    // The offsets are correct again after the font edit, so the second edit can follow the table.
    // The JPEG goes in only where a picture still has its exact size; an underlay that was cropped
    // or scaled down to another size keeps the writer's encoding.
    pdf = NameFontSubsets(pdf);
    return underlayJpeg.isEmpty() ? pdf : EmbedJpegAsIs(pdf, underlayJpeg);
}
