#include "SheetDrawing.h"

#include "Canvas.h"
#include "SheetPainter.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The pixels the drawing InkBox measures on, at most, and its largest scale.
constexpr double kInkPixels = 4e6;
constexpr double kInkScale = 4;

} // namespace

QRectF InkBox(const TDrawnPart& part, const TSheetLayout& layout, const TFont& font,
              bool overPicture) {
    const QRectF whole(QPointF(0, 0), QSizeF(part.Size));
    if ((part.OverPicture && overPicture) || part.Size.isEmpty()) return whole;
    const double pixels = static_cast<double>(part.Size.width()) * part.Size.height();
    // Finer than the screen where the part is small: the print's glyphs and lines, unhinted,
    // reach a little beyond the screen's.
    const double scale = std::min(kInkScale, std::sqrt(kInkPixels / pixels));
    QImage image(std::max(1, static_cast<int>(std::ceil(part.Size.width() * scale))),
                 std::max(1, static_cast<int>(std::ceil(part.Size.height() * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        TDrawnPart alone = part;
        alone.OverPicture = false;
        DrawPart(painter, alone, layout, font, QImage(), 1.0);
    }
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return whole;
    return QRectF(left / scale, top / scale, (right + 1 - left) / scale, (bottom + 1 - top) / scale)
        .intersected(whole);
}

void DrawPart(QPainter& painter, const TDrawnPart& part, const TSheetLayout& layout,
              const TFont& font, const QImage& underlay, double lineWidth,
              const QRectF& underlayAt) {
    painter.save();
    const QRect area(QPoint(0, 0), part.Size);
    painter.setClipRect(area);
    const QRectF picture(-part.Offset, QSizeF(layout.Picture.cx, layout.Picture.cy));
    const QRectF at = underlayAt.isEmpty() ? picture : underlayAt.translated(-part.Offset);
    if (!part.OverPicture || underlay.isNull() || at != picture) painter.fillRect(area, Qt::white);
    if (part.OverPicture && !underlay.isNull()) painter.drawImage(at, underlay);

    TCanvas canvas(painter, TSurface::Vector);
    canvas.Font().Assign(font);
    canvas.SetLineWidth(lineWidth);
    canvas.SetOrigin({-part.Offset.x(), -part.Offset.y()});
    PaintSheet(canvas, layout, part.OnlyPage);
    painter.restore();
}
