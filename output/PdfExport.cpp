#include "PdfExport.h"

#include "CalendarProperties.h"
#include "Exceptions.h"
#include "ShiftJis.h"

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

// What goes on one printed page: the whole sheet, or one page of the calendar.
struct TPrintPart {
    bool WholeSheet = true;
    std::int32_t StartYear = 0;
    std::int32_t StartMonth = 1;
    std::int32_t StartPoint = 1;
    std::int32_t Count = 0;
};

// The pages of the calendar as its redraw fills them; pages without months are left out.
// The year stops at the largest, as the redraw's does.
std::vector<TPrintPart> CalendarPages(const TCalendarX& calendar) {
    std::vector<TPrintPart> pages;
    const std::int32_t places = calendar.RowB() * calendar.ColB();
    std::int32_t year = calendar.StartYear();
    std::int32_t month = calendar.StartMonth();
    std::int32_t place = calendar.StartPoint();
    for (std::int32_t laidOut = 0; laidOut < calendar.RCount(); place = 1) {
        TPrintPart page{false, year, month, place, 0};
        for (; laidOut < calendar.RCount() && place <= places; ++laidOut, ++place) {
            ++page.Count;
            if (++month == 13) {
                month = 1;
                if (year < std::numeric_limits<std::int32_t>::max()) ++year;
            }
        }
        if (page.Count > 0) pages.push_back(page);
    }
    return pages;
}

// A copy of the calendar's settings for one printed part, drawing off.
void AssignSettings(TCalendarX& print, const TCalendarX& source, const TPrintPart& part) {
    print.SetCalendarEnabled(false);
    for (std::size_t p = 0; p < CalendarProperties.size(); ++p) {
        const TPropertyInfo& info = CalendarProperties[p];
        if (p != cpCalendarEnabled && info.Set) info.Set(print, info.Get(source));
    }
    print.SetDaySettings(source.DaySettings());
    if (!part.WholeSheet) {
        print.SetRowC(1);
        print.SetColC(1);
        print.SetStartYear(part.StartYear);
        print.SetStartMonth(part.StartMonth);
        print.SetStartPoint(part.StartPoint);
        print.SetCount(part.Count);
        // A page of its own is printed on white: the picture under the sheet is not cut up.
        print.SetCalendarOnly(true);
    }
    if (print.CalendarOnly()) {
        print.SetCalendarLeft(0);
        print.SetCalendarTop(0);
    }
}

TFont WithCharHeight(const TFont& font, int pixels) {
    TFont scaled;
    scaled.Assign(font);
    scaled.SetHeight(font.Height() > 0 ? pixels : -pixels);
    return scaled;
}

// A calendar laid out again at a larger font: its picture and where its text lies.
class TPrintCalendar {
  public:
    TPrintCalendar(const TCalendarX& source, const TFont& font, const TPrintPart& part, QSize room)
        : FSource(source), FPart(part) {
        // Only spaces are measured, so a layout of one month tells the sheet's size.
        const int screenHeight = std::max(1, std::abs(font.Height()));
        const QSize screen = Content(Measure(font, screenHeight));
        if (screen.isEmpty()) throw Exception("the calendar has nothing to print");
        const double scale = std::min(static_cast<double>(room.width()) / screen.width(),
                                      static_cast<double>(room.height()) / screen.height());
        int height = std::max(1, static_cast<int>(std::floor(screenHeight * scale)));
        while (Fits(font, height + 1, room))
            ++height;
        while (height > 1 && !Fits(font, height, room))
            --height;
        FFont = WithCharHeight(font, height);

        AssignSettings(FCalendar, FSource, FPart);
        // The font belongs to the picture's canvas: the underlay comes first.
        if (!FCalendar.CalendarOnly()) UnderlayScaled(Measure(font, height));
        FCalendar.Canvas().Font().Assign(FFont);
        FCalendar.SetCalendarEnabled(true);
        FCalendar.SetCalendarEnabled(false);
    }

    QImage Picture() const {
        const TBitmap* bitmap = FCalendar.Picture().AsBitmap();
        if (!bitmap || bitmap->Image().isNull()) throw Exception("the calendar has no picture");
        return bitmap->Image();
    }

    // The sheet text, each line with the top-left pixel of its first character.
    void PaintText(QPainter& painter, QPoint origin) const {
        const QFont& font = FFont.QtFont();
        painter.setFont(font);
        const int ascent = FFont.Metrics().ascent();
        const TStringList& lines = FCalendar.SheetLines();
        for (std::size_t row = 0; row < lines.Lines().size(); ++row) {
            const QString text = SjisToUnicode(lines.Lines()[row]).trimmed();
            if (text.isEmpty()) continue;
            const std::string& line = lines.Lines()[row];
            const auto column = static_cast<int>(line.find_first_not_of(' '));
            painter.drawText(
                QPoint(origin.x() + FCalendar.CalendarLeft() + column * FCalendar.CharWidth(),
                       origin.y() + FCalendar.CalendarTop() +
                           static_cast<int>(row) * FCalendar.CharHeight() + ascent),
                text);
        }
    }

  private:
    // The sheet's size at a character height, from a layout of a single month's text (no
    // pictures drawn). Each height is laid out once.
    QSize Measure(const TFont& font, int height) {
        if (const auto known = FSheets.find(height); known != FSheets.end()) return known->second;
        TCalendarX probe;
        AssignSettings(probe, FSource, FPart);
        probe.SetCalendarOnly(false);
        probe.SetDrawsPictures(false);
        probe.SetCount(1);
        probe.Canvas().Font().Assign(WithCharHeight(font, height));
        probe.SetCalendarEnabled(true);
        return FSheets[height] = QSize(probe.SheetWidth(), probe.SheetHeight());
    }

    // What is printed for a sheet of this size: the sheet, or the source's whole picture
    // scaled with it.
    QSize Content(QSize sheet) const {
        if (FSource.CalendarOnly() || !FPart.WholeSheet) return sheet;
        const double sx = static_cast<double>(sheet.width()) / std::max(1, FSource.SheetWidth());
        const double sy = static_cast<double>(sheet.height()) / std::max(1, FSource.SheetHeight());
        return {static_cast<int>(std::lround(FSource.Picture().Width() * sx)),
                static_cast<int>(std::lround(FSource.Picture().Height() * sy))};
    }

    bool Fits(const TFont& font, int height, QSize room) {
        const QSize content = Content(Measure(font, height));
        return content.width() <= room.width() && content.height() <= room.height();
    }

    // The source's picture (a photo under the pages) scaled as the sheet is to `sheet`.
    void UnderlayScaled(QSize sheet) {
        const double sx = static_cast<double>(sheet.width()) / std::max(1, FSource.SheetWidth());
        const double sy = static_cast<double>(sheet.height()) / std::max(1, FSource.SheetHeight());
        const TGraphic* graphic = FSource.Picture().Graphic();
        const QImage pixels = graphic ? graphic->Pixels() : QImage();
        if (pixels.isNull()) return;
        const QSize size(static_cast<int>(std::lround(pixels.width() * sx)),
                         static_cast<int>(std::lround(pixels.height() * sy)));
        CheckBitmapSize(size.width(), size.height());
        QImage scaled = pixels.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
        CoverSourcePages(scaled, sx, sy);
        TBitmap underlay;
        underlay.Assign(scaled);
        FCalendar.Picture().Assign(underlay);
        FCalendar.SetCalendarLeft(
            static_cast<std::int32_t>(std::lround(FSource.CalendarLeft() * sx)));
        FCalendar.SetCalendarTop(
            static_cast<std::int32_t>(std::lround(FSource.CalendarTop() * sy)));
    }

    // The source's picture carries the pages its redraw drew, at the screen's resolution;
    // they are painted white (a pixel beyond their scaled edges), for the pages drawn anew at
    // the printer's resolution do not cover them to the pixel.
    void CoverSourcePages(QImage& image, double sx, double sy) const {
        const TCalendarX& c = FSource;
        const std::int32_t places = c.RowB() * c.ColB();
        const std::int32_t before = c.StartPoint() > places ? places : c.StartPoint() - 1;
        const std::int32_t pages = (before + c.RCount() + places - 1) / places;
        const int gapWidth = c.GapW() * c.CharWidth();
        const int gapHeight = c.GapH() * c.CharHeight();
        QPainter painter(&image);
        for (std::int32_t n = 0; n < pages; ++n) {
            const int x = c.CalendarLeft() + gapWidth + (n % c.ColC()) * (c.PageWidth() + gapWidth);
            const int y =
                c.CalendarTop() + gapHeight + (n / c.ColC()) * (c.PageHeight() + gapHeight);
            const int left = static_cast<int>(std::floor(x * sx)) - 1;
            const int top = static_cast<int>(std::floor(y * sy)) - 1;
            const int right = static_cast<int>(std::ceil((x + c.PageWidth()) * sx)) + 1;
            const int bottom = static_cast<int>(std::ceil((y + c.PageHeight()) * sy)) + 1;
            painter.fillRect(QRect(left, top, right - left, bottom - top), Qt::white);
        }
    }

    const TCalendarX& FSource;
    TPrintPart FPart;
    TFont FFont;
    TCalendarX FCalendar;
    std::map<int, QSize> FSheets; // Measure's layouts by character height
};

QString MonthText(std::int32_t year, std::int32_t month) {
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

} // namespace

QString CalendarTitle(const TCalendarX& calendar) {
    const std::int64_t first = std::int64_t{calendar.StartYear()} * 12 + calendar.StartMonth() - 1;
    const std::int64_t last = first + std::max(calendar.RCount(), 1) - 1;
    const auto year = [](std::int64_t months) {
        return static_cast<std::int32_t>(months >= 0 ? months / 12 : (months - 11) / 12);
    };
    const auto month = [&](std::int64_t months) {
        return static_cast<std::int32_t>(months - std::int64_t{year(months)} * 12 + 1);
    };
    return QStringLiteral("カレンダー ") + MonthText(year(first), month(first)) +
           QStringLiteral("–") + MonthText(year(last), month(last));
}

void PaintForPrint(QPagedPaintDevice& device, QPainter& painter, const TCalendarX& calendar,
                   const TFont& font, bool pagePerCalendarPage) {
    const std::vector<TPrintPart> parts =
        pagePerCalendarPage ? CalendarPages(calendar) : std::vector<TPrintPart>{TPrintPart{}};
    const QRect room = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QSize size(room.width(), room.height());
    if (size.isEmpty()) throw Exception("the page has no room inside its margins");
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) device.newPage();
        const TPrintCalendar print(calendar, font, parts[i], size);
        const QImage picture = print.Picture();
        // Font sizes come in whole pixels: the picture is at most a font pixel smaller than
        // the room, and is scaled by what is left to fill it. The painter's origin is the
        // paint rectangle's top-left corner.
        const double scale = std::min(static_cast<double>(size.width()) / picture.width(),
                                      static_cast<double>(size.height()) / picture.height());
        const QSizeF drawn(picture.width() * scale, picture.height() * scale);
        painter.save();
        painter.translate((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
        painter.scale(scale, scale);
        painter.drawImage(QPoint(0, 0), picture);
        painter.setPen(QColor(0, 0, 0, 0));
        print.PaintText(painter, QPoint(0, 0));
        painter.restore();
    }
}

QSizeF PrintContentSize(const TCalendarX& calendar, bool pagePerCalendarPage) {
    if (pagePerCalendarPage) // a page with the gaps around it
        return {
            static_cast<double>(calendar.PageWidth() + 2 * calendar.GapW() * calendar.CharWidth()),
            static_cast<double>(calendar.PageHeight() +
                                2 * calendar.GapH() * calendar.CharHeight())};
    if (!calendar.CalendarOnly())
        return {static_cast<double>(calendar.Picture().Width()),
                static_cast<double>(calendar.Picture().Height())};
    return {static_cast<double>(calendar.SheetWidth()),
            static_cast<double>(calendar.SheetHeight())};
}

QByteArray PdfFromCalendar(const TCalendarX& calendar, const TFont& font,
                           const TPrintSettings& settings) {
    const QSizeF content = PrintContentSize(calendar, settings.PagePerCalendarPage);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(CalendarTitle(calendar));
        writer.setCreator(QStringLiteral("calendarx"));
        writer.setResolution(settings.Dpi);
        writer.setPageLayout(PrintPageLayout(settings, content));
        QPainter painter(&writer);
        if (!painter.isActive()) throw Exception("the PDF cannot be drawn");
        PaintForPrint(writer, painter, calendar, font, settings.PagePerCalendarPage);
        painter.end();
    }
    return pdf;
}
