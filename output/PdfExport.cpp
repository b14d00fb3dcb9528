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
#include <vector>

namespace {

// The PDF writer's units: fine enough that every position is kept; the output is vector and
// the same whatever --dpi says.
constexpr int kPdfUnitsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

// "2027年1月"; in the era titles "令和9年1月" or "2027 令和9年1月", the era of the month's first
// day (the plain year where none applies).
QString MonthText(std::int32_t year, std::int32_t month, TYearTitle style) {
    QString plain = QStringLiteral("%1年%2月").arg(year).arg(month);
    const std::string era = style == TYearTitle::Plain ? std::string() : EraYearOfMonth(year, month);
    if (era.empty()) return plain;
    const QString eraMonth = SjisToUnicode(era) + QString::number(month) + QStringLiteral("月");
    return style == TYearTitle::Era ? eraMonth : QString::number(year) + ' ' + eraMonth;
}

// The underlay no finer than `dpi` where it is drawn `drawnInches` wide.
QImage UnderlayAt(const QImage& underlay, double drawnInches, int dpi) {
    if (underlay.isNull() || drawnInches <= 0) return underlay;
    const double ppi = underlay.width() / drawnInches;
    if (ppi <= dpi) return underlay;
    const double factor = dpi / ppi;
    return underlay.scaled(std::max(1, static_cast<int>(std::lround(underlay.width() * factor))),
                           std::max(1, static_cast<int>(std::lround(underlay.height() * factor))),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString CalendarTitle(const TCalendarX& calendar) {
    const TPoint first = calendar.Plan().FirstMonth();
    const TPoint last = calendar.Plan().LastMonth();
    const TYearTitle style = calendar.Style().YearTitle;
    return QStringLiteral("カレンダー ") + MonthText(first.X, first.Y, style) + QStringLiteral("–") +
           MonthText(last.X, last.Y, style);
}

void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TCalendarX& calendar,
                   const TFont& font, const QImage& underlay, const TPrintSettings& settings) {
    const std::vector<TDrawnPart> parts = settings.PagePerCalendarPage
                                              ? PageParts(calendar)
                                              : std::vector<TDrawnPart>{WholeSheetPart(calendar)};
    const int resolution = device.logicalDpiX();
    const QRect room = device.pageLayout().paintRectPixels(resolution);
    if (room.isEmpty()) throw Exception("the page has no room inside its margins");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const TDrawnPart& part = parts[i];
        if (part.Size.isEmpty()) throw Exception("the calendar has nothing to print");
        if (i > 0) device.newPage();
        // The painter's origin is the paint rectangle's top-left corner.
        const double scale = std::min(static_cast<double>(room.width()) / part.Size.width(),
                                      static_cast<double>(room.height()) / part.Size.height());
        const QSizeF drawn(part.Size.width() * scale, part.Size.height() * scale);
        const double lineWidth =
            settings.LineMillimetres * resolution / kMillimetresPerInch / scale;
        const TSize picture = calendar.PictureSize();
        const QImage under =
            part.OverPicture ? UnderlayAt(underlay, picture.cx * scale / resolution, settings.Dpi)
                             : QImage();
        painter.save();
        painter.translate((room.width() - drawn.width()) / 2, (room.height() - drawn.height()) / 2);
        painter.scale(scale, scale);
        DrawPart(painter, part, calendar, font, under, lineWidth);
        painter.restore();
    }
}

QSizeF PrintContentSize(const TCalendarX& calendar, bool pagePerCalendarPage) {
    const std::vector<TDrawnPart> pages =
        pagePerCalendarPage ? PageParts(calendar) : std::vector<TDrawnPart>{};
    const TDrawnPart part = pages.empty() ? WholeSheetPart(calendar) : pages.front();
    return {static_cast<double>(part.Size.width()), static_cast<double>(part.Size.height())};
}

QByteArray PdfFromCalendar(const TCalendarX& calendar, const TFont& font, const QImage& underlay,
                           const TPrintSettings& settings, const QByteArray& underlayJpeg) {
    const QSizeF content = PrintContentSize(calendar, settings.PagePerCalendarPage);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(CalendarTitle(calendar));
        writer.setCreator(QStringLiteral("calendarx"));
        writer.setResolution(kPdfUnitsPerInch);
        writer.setPageLayout(PrintPageLayout(settings, content));
        QPainter painter(&writer);
        if (!painter.isActive()) throw Exception("the PDF cannot be drawn");
        PaintForPrint(writer, painter, calendar, font, underlay, settings);
        painter.end();
    }
    pdf = NameFontSubsets(pdf);
    return underlayJpeg.isEmpty() ? pdf : EmbedJpegAsIs(pdf, underlayJpeg);
}
