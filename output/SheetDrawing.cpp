/*
 * Chooses which rectangles of a calendar sheet to draw, paints one through a QPainter, and
 * measures how much of it the ink takes up. A part carries its size and its offset in sheet
 * coordinates; drawing subtracts the offset, so the part's own corner lands at (0, 0). InkBox runs
 * the same DrawPart into a paint device that only gathers bounding boxes, so a change to the
 * drawing changes the measurement with it.
 */
#include "SheetDrawing.h"

#include "Canvas.h"
#include "SheetPainter.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>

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
        // Skipped pages leave no gap in the result, so an index in it is not a page number, and it
        // can be empty.
        if (page.Months.empty() || !page.OnSheet(layout.Settings())) continue;
        const TRect at = layout.Plan.PageRect(m, page.Number);
        // The gap is added on both sides: with a 200 wide page at 50 and a gap of 16, the part is
        // 232 wide and starts at 34.
        parts.push_back({QSize(m.PageWidth + 2 * gapWidth, m.PageHeight + 2 * gapHeight),
                         QPoint(at.Left - gapWidth, at.Top - gapHeight), page.Number, false});
    }
    return parts;
}

namespace {

// A paint device that draws nothing and measures where ink would go: the outlines of glyphs,
// lines with their pen's width, fills but white ones, pictures. Text comes as the outlines of its
// glyphs (the engine's own way for a device without fonts). Clips are not followed.
class TInkMeter : public QPaintDevice {
  public:
    explicit TInkMeter(QSize size) : FSize(size) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }
    QRectF Ink() const { return FEngine.Ink; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio times a fixed scale, so the bare scale means a
            // ratio of 1.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

  private:
    class TEngine : public QPaintEngine {
      public:
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) FTransform = state.transform();
            if (state.state() & DirtyPen) FPen = state.pen();
            if (state.state() & DirtyBrush) FBrush = state.brush();
        }
        void drawPath(const QPainterPath& path) override {
            const bool stroked = FPen.style() != Qt::NoPen;
            // DrawPart first fills the whole area white; counted as ink, that would make every box
            // the full part.
            const bool filled =
                FBrush.style() != Qt::NoBrush && FBrush.color() != QColor(Qt::white);
            if (!stroked && !filled) return;
            QRectF box = path.controlPointRect();
            if (stroked) {
                // A pen thinner than 1 counts as 1, and half the width lies on each side of the
                // outline: a pen of 3 widens the box by 1.5.
                const double half = std::max(FPen.widthF(), 1.0) / 2;
                box.adjust(-half, -half, half, half);
            }
            Add(box);
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
            if (mode == PolylineMode) {
                // An open line has no inside to fill. The brush is put back because updateState
                // sets it again only when the painter reports a change.
                const QBrush brush = FBrush;
                FBrush = Qt::NoBrush;
                drawPath(path);
                FBrush = brush;
            } else {
                drawPath(path);
            }
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Add(r); }
        void drawImage(const QRectF& r, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            Add(r);
        }
        QRectF Ink;

      private:
        // Boxes arrive in the painter's coordinates and are joined in the device's; a null Ink
        // simply takes on the first box.
        void Add(const QRectF& box) { Ink |= FTransform.mapRect(box); }

        QTransform FTransform;
        QPen FPen;
        QBrush FBrush;
    };

    QSize FSize;
    mutable TEngine FEngine;
};

} // namespace

QRectF InkBox(const TDrawnPart& part, const TSheetLayout& layout, const TFont& font,
              bool overPicture) {
    const QRectF whole(QPointF(0, 0), QSizeF(part.Size));
    if ((part.OverPicture && overPicture) || part.Size.isEmpty()) return whole;
    TInkMeter meter(part.Size);
    {
        QPainter painter(&meter);
        TDrawnPart alone = part;
        alone.OverPicture = false;
        DrawPart(painter, alone, layout, font, QImage(), 1.0);
    }
    // The meter ignores DrawPart's clip, so ink beyond the part is cut off here. With no ink left,
    // the whole part is the answer rather than an empty box.
    const QRectF ink = meter.Ink().intersected(whole);
    return ink.isEmpty() ? whole : ink;
}

void DrawPart(QPainter& painter, const TDrawnPart& part, const TSheetLayout& layout,
              const TFont& font, const QImage& underlay, double lineWidth,
              const QRectF& underlayAt) {
    painter.save();
    const QRect area(QPoint(0, 0), part.Size);
    painter.setClipRect(area);
    const QRectF picture(-part.Offset, QSizeF(layout.Picture.cx, layout.Picture.cy));
    const QRectF at = underlayAt.isEmpty() ? picture : underlayAt.translated(-part.Offset);
    // White is left out only when the underlay fills exactly the picture's rectangle; placed
    // anywhere else, it could leave bare areas.
    if (!part.OverPicture || underlay.isNull() || at != picture) painter.fillRect(area, Qt::white);
    if (part.OverPicture && !underlay.isNull()) painter.drawImage(at, underlay);

    TCanvas canvas(painter, TSurface::Vector);
    canvas.Font().Assign(font);
    canvas.SetLineWidth(lineWidth);
    // The same shift as the picture's: with an offset of 34, sheet position 50 is drawn at 16.
    canvas.SetOrigin({-part.Offset.x(), -part.Offset.y()});
    PaintSheet(canvas, layout, part.OnlyPage);
    painter.restore();
}
