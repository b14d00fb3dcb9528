#include "SheetDrawing.h"

#include "SheetPainter.h"

TDrawnPart WholeSheetPart(const TCalendarX& calendar) {
    const TSheetMetrics m = calendar.Metrics();
    if (!calendar.CalendarOnly()) {
        const TSize picture = calendar.PictureSize();
        return {QSize(picture.cx, picture.cy), QPoint(0, 0), 0, true};
    }
    return {QSize(m.SheetWidth, m.SheetHeight),
            QPoint(calendar.CalendarLeft(), calendar.CalendarTop()), 0, false};
}

std::vector<TDrawnPart> PageParts(const TCalendarX& calendar) {
    const TSheetMetrics m = calendar.Metrics();
    const int gapWidth = calendar.GapW() * m.CharWidth;
    const int gapHeight = calendar.GapH() * m.CharHeight;
    std::vector<TDrawnPart> parts;
    for (const TPlannedPage& page : calendar.Plan().Pages()) {
        if (page.Months.empty() || !page.OnSheet(calendar.Plan().Settings())) continue;
        const TRect at = calendar.Plan().PageRect(m, page.Number);
        parts.push_back({QSize(m.PageWidth + 2 * gapWidth, m.PageHeight + 2 * gapHeight),
                         QPoint(at.Left - gapWidth, at.Top - gapHeight), page.Number, false});
    }
    return parts;
}

void DrawPart(QPainter& painter, const TDrawnPart& part, const TCalendarX& calendar,
              const TFont& font, const QImage& underlay, double lineWidth) {
    painter.save();
    const QRect area(QPoint(0, 0), part.Size);
    painter.setClipRect(area);
    if (part.OverPicture && !underlay.isNull()) {
        const TSize picture = calendar.PictureSize();
        painter.drawImage(QRect(-part.Offset, QSize(picture.cx, picture.cy)), underlay);
    } else
        painter.fillRect(area, Qt::white);

    TCanvas canvas(painter, TSurface::Vector);
    canvas.Font().Assign(font);
    canvas.SetLineWidth(lineWidth);
    canvas.SetOrigin({-part.Offset.x(), -part.Offset.y()});
    PaintSheet(canvas, calendar.Plan(), calendar.Metrics(), calendar.Dates(), calendar.Days(),
               part.OnlyPage);
    painter.restore();
}
