#include "SheetDrawing.h"

#include "Canvas.h"
#include "SheetPainter.h"

TDrawnPart WholeSheetPart(const TSheetLayout& layout) {
    const TLayoutSettings& s = layout.Settings();
    if (!s.CalendarOnly)
        return {QSize(layout.Picture.cx, layout.Picture.cy), QPoint(0, 0), 0, true};
    return {QSize(layout.Metrics.SheetWidth, layout.Metrics.SheetHeight),
            QPoint(s.CalendarLeft, s.CalendarTop), 0, false};
}

std::vector<TDrawnPart> PageParts(const TSheetLayout& layout) {
    const TSheetMetrics& m = layout.Metrics;
    const int gapWidth = layout.Settings().GapW * m.CharWidth;
    const int gapHeight = layout.Settings().GapH * m.CharHeight;
    std::vector<TDrawnPart> parts;
    for (const TPlannedPage& page : layout.Plan.Pages()) {
        if (page.Months.empty() || !page.OnSheet(layout.Settings())) continue;
        const TRect at = layout.Plan.PageRect(m, page.Number);
        parts.push_back({QSize(m.PageWidth + 2 * gapWidth, m.PageHeight + 2 * gapHeight),
                         QPoint(at.Left - gapWidth, at.Top - gapHeight), page.Number, false});
    }
    return parts;
}

void DrawPart(QPainter& painter, const TDrawnPart& part, const TSheetLayout& layout,
              const TFont& font, const QImage& underlay, double lineWidth) {
    painter.save();
    const QRect area(QPoint(0, 0), part.Size);
    painter.setClipRect(area);
    if (part.OverPicture && !underlay.isNull())
        painter.drawImage(QRect(-part.Offset, QSize(layout.Picture.cx, layout.Picture.cy)),
                          underlay);
    else
        painter.fillRect(area, Qt::white);

    TCanvas canvas(painter, TSurface::Vector);
    canvas.Font().Assign(font);
    canvas.SetLineWidth(lineWidth);
    canvas.SetOrigin({-part.Offset.x(), -part.Offset.y()});
    PaintSheet(canvas, layout, part.OnlyPage);
    painter.restore();
}
