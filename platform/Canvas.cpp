/*
 * Draws text, lines, fills and images either on a bitmap, through a painter opened on first use
 * and kept, or on a painter handed in by the caller, as pixels or as vector strokes. Drawing calls
 * shift their coordinates by the origin, take the painter with the current font from Painter() and
 * end with Changed(). Since a bitmap's painter stays open between calls, Release() has to end it
 * before the bitmap's image is read or replaced. Large images can go round the painter and be
 * copied row by row.
 */
#include "Canvas.h"

#include "Bitmap.h"
#include "Clamp.h"
#include "Graphic.h"
#include "Parallel.h"
#include "ResolvedFont_p.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

QColor ToQColor(TColor c) { return QColor::fromRgb(c); }

// One pixel wide, no cap: a line's end point stays undrawn.
QPen Pen(const QColor& color) { return {color, 1, Qt::SolidLine, Qt::FlatCap}; }

// Right and Bottom lie just outside a TRect, while QRect's corners are both inside: {10, 10, 20,
// 12} becomes columns 10 to 19 and rows 10 to 11.
QRect ToQRect(const TRect& r) { return {QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)}; }

// Added in 64 bits and then clamped, as a sum past the int range would be undefined: 2147483600 +
// 100 gives 2147483647.
TRect Offset(const TRect& r, TPoint by) {
    return {Clamp32(std::int64_t{r.Left} + by.X), Clamp32(std::int64_t{r.Top} + by.Y),
            Clamp32(std::int64_t{r.Right} + by.X), Clamp32(std::int64_t{r.Bottom} + by.Y)};
}

// The streaming store needs a target address that is a multiple of 16, so pixels are copied singly
// up to one, then in fours, then singly again. With 11 pixels and a target 8 bytes past such an
// address: 2, then two stores of 4, then 1. The source may lie at any address, but the rows must
// not overlap.
void CopyRow(std::uint32_t* to, const std::uint32_t* from, int count) {
#if defined(__SSE2__)
    int i = 0;
    while (i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0) {
        to[i] = from[i];
        ++i;
    }
    for (; i + 4 <= count; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    for (; i < count; ++i)
        to[i] = from[i];
#else
    std::memcpy(to, from, static_cast<std::size_t>(count) * 4);
#endif
}

// Copies `area` of `target` from `source` starting at `from`; both 32-bit RGB.
void CopyRowsStreaming(const QImage& source, QPoint from, QImage& target, const QRect& area) {
    for (int row = 0; row < area.height(); ++row) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(source.constScanLine(from.y() + row)) + from.x();
        auto* out =
            reinterpret_cast<std::uint32_t*>(target.scanLine(area.top() + row)) + area.left();
        CopyRow(out, in, area.width());
    }
#if defined(__SSE2__)
    // Streaming stores are weakly ordered: the fence puts them before any later store, such as one
    // telling another thread that the picture is ready.
    _mm_sfence();
#endif
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

TCanvas::TCanvas(TBitmap& owner) : FOwner(&owner) {}

TCanvas::TCanvas(QPainter& painter, TSurface surface) : FExternal(&painter), FSurface(surface) {}

// FCanvas is the last member of TBitmap and so is destroyed first: its painter ends while the
// image still exists.
TCanvas::~TCanvas() { Release(); }

QPainter& TCanvas::Painter() {
    const std::shared_ptr<const Platform::TResolvedFont>& font = FFont.Resolved();
    if (FExternal) {
        // The caller may have used the painter in between: the font is set every time.
        FExternal->setFont(font->GlyphFont());
        FPainterFont = font;
        return *FExternal;
    }
    if (!FPainter) {
        FPainter = std::make_unique<QPainter>(&FOwner->FImage);
        FPainter->setPen(Pen(Qt::black));
        FPainterFont.reset();
    }
    // FPainterFont holds a share of the font it names, so an equal pointer means the same font and
    // not a new one at a reused address.
    if (FPainterFont != font) {
        FPainter->setFont(font->GlyphFont());
        FPainterFont = font;
    }
    return *FPainter;
}

bool TCanvas::Drawable() const { return FExternal || (FOwner && !FOwner->FImage.isNull()); }

// Always false for a vector surface, which has no pixel bounds to test. The sums are in 64 bits,
// so positions near the int limits do not wrap. A box 30 wide at -30 ends at 0 and is outside; 31
// wide, it still shows one column.
bool TCanvas::OutsideBitmap(int x, int y, std::int64_t width, std::int64_t height) const {
    // A raster painter draws on pixels too: its device is the bitmap.
    const QPaintDevice* device = FOwner                         ? &FOwner->FImage
                                 : FSurface == TSurface::Raster ? FExternal->device()
                                                                : nullptr;
    if (!device) return false;
    const std::int64_t left = std::int64_t{x} + FOrigin.X;
    const std::int64_t top = std::int64_t{y} + FOrigin.Y;
    return left >= device->width() || top >= device->height() || left + width <= 0 ||
           top + height <= 0;
}

// The parts run at once on a bitmap, so no two may draw on the same pixels; otherwise they run in
// order on this very canvas, and settings one part leaves reach the next. A canvas made for a part
// takes over the font, brush colour and origin; the part sets anything else it needs, such as the
// pen colour.
void TCanvas::PaintInParallel(std::size_t parts,
                              const std::function<void(TCanvas& canvas, std::size_t part)>& paint) {
    if (!FOwner || FOwner->FImage.isNull() || parts <= 1) {
        for (std::size_t part = 0; part < parts; ++part)
            paint(*this, part);
        return;
    }
    // Ends the canvas's own painter, and its clip with it, before other painters open on the same
    // pixels.
    Release();
    QImage& image = FOwner->FImage;
    uchar* bits = image.bits(); // its own pixels, shared with no other image
    ParallelFor(parts, [&](std::size_t part) {
        // A view of the same pixels for this thread's painter, and the font resolved anew here:
        // its layouts and glyph caches are then the thread's own.
        QImage view(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&view);
        painter.setPen(Pen(Qt::black));
        TCanvas canvas(painter, TSurface::Raster);
        TFont& font = canvas.Font();
        font.SetName(FFont.Name());
        font.SetHeight(FFont.Height());
        font.SetStyle(FFont.Style());
        font.SetColor(FFont.Color());
        font.SetCharset(FFont.Charset());
        canvas.SetBrushColor(FBrushColor);
        canvas.SetOrigin(FOrigin);
        paint(canvas, part);
    });
    Changed();
}

void TCanvas::Release() {
    FClipped = false;
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
    FPainterFont.reset();
}

void TCanvas::SetClip(const TRect& rect) {
    if (!Drawable()) return;
    ClearClip();
    QPainter& p = Painter();
    // Within whatever clip the painter had: a caller's clip holds around the canvas's own.
    p.save();
    FClipped = true;
    const QRect at = ToQRect(Offset(rect, FOrigin));
    if (FSurface == TSurface::Vector) {
        // A stroke is centred on its pixels' centres and can reach past them, so the clip grows by
        // half a line. At width 3, a line on column 10 covers 9 to 12, and a clip starting there
        // begins at 8.5.
        const double half = FLineWidth / 2;
        p.setClipRect(QRectF(at.left() - half, at.top() - half, at.width() + 2 * half,
                             at.height() + 2 * half),
                      Qt::IntersectClip);
    } else {
        p.setClipRect(at, Qt::IntersectClip);
    }
}

void TCanvas::ClearClip() {
    if (!FClipped) return;
    FClipped = false;
    Painter().restore();
    FPainterFont.reset(); // the painter has the font it had before the clip
}

void TCanvas::TextOut(int x, int y, std::string_view sjis) {
    if (!Drawable()) return;
    const Platform::TResolvedFont& resolved = *FFont.Resolved();
    const Platform::TTextRun& run = resolved.Run(sjis);
    // Wholly outside: nothing to draw (and no coordinate arithmetic near the int limits).
    if (OutsideBitmap(x, y, run.Advance, resolved.LineHeight())) return;
    QPainter& p = Painter();
    const int left = Clamp32(std::int64_t{x} + FOrigin.X);
    const int top = Clamp32(std::int64_t{y} + FOrigin.Y);
    // Spaces draw nothing but their cells, unless struck out.
    const bool ink = !IsBlank(sjis) || (FFont.Style() & fsStrikeOut) != 0;
    if (FSurface == TSurface::Vector) {
        if (ink) {
            p.setPen(ToQColor(FFont.Color()));
            // drawText() takes the baseline, hence the ascent; drawStaticText() below takes the
            // top left corner of the text.
            p.drawText(QPointF(left, top + resolved.Ascent()), run.Text);
        }
        DrawUnderline(p, left, top, resolved, run);
        Changed();
        return;
    }
    // On pixels the whole cell is painted first, so new text replaces what stood there, and spaces
    // erase.
    p.fillRect(left, top, run.Advance, resolved.LineHeight(), ToQColor(FBrushColor));
    if (ink) {
        p.setPen(Pen(ToQColor(FFont.Color())));
        p.drawStaticText(QPoint(left, top + resolved.GlyphOffset()), run.Glyphs);
        p.setPen(Pen(Qt::black));
    }
    DrawUnderline(p, left, top, resolved, run);
    Changed();
}

// The underline under each word, inside the line: the next line's cells would cover it.
void TCanvas::DrawUnderline(QPainter& painter, int left, int top,
                            const Platform::TResolvedFont& font,
                            const Platform::TTextRun& run) const {
    for (const auto& [from, to] : run.Words)
        painter.fillRect(left + from, top + font.UnderlineTop(), to - from,
                         font.UnderlineThickness(), ToQColor(FFont.Color()));
}

TSize TCanvas::TextExtent(std::string_view sjis) const {
    const Platform::TResolvedFont& font = *FFont.Resolved();
    return {font.Run(sjis).Advance, font.LineHeight()};
}

void TCanvas::FillRect(const TRect& rect) {
    if (!Drawable()) return;
    Painter().fillRect(ToQRect(Offset(rect, FOrigin)), ToQColor(FBrushColor));
    Changed();
}

// Each pixel is filled at most once, and none under `covered`, however the rectangles overlap. A
// rect 100 wide with columns 20 to 39 covered over its full height is filled as 0 to 19 and 40 to
// 99.
void TCanvas::FillRectExcept(const TRect& rect, const std::vector<TRect>& covered) {
    if (!Drawable()) return;
    QRect area = ToQRect(Offset(rect, FOrigin));
    // Parts off the bitmap are dropped before the region is cut up.
    if (FOwner) area = area.intersected(FOwner->FImage.rect());
    QRegion region(area);
    for (const TRect& r : covered)
        region -= ToQRect(Offset(r, FOrigin));
    QPainter& p = Painter();
    for (const QRect& r : region)
        p.fillRect(r, ToQColor(FBrushColor));
    Changed();
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    if (Drawable()) {
        const QPoint from(Clamp32(std::int64_t{FPenPos.X} + FOrigin.X),
                          Clamp32(std::int64_t{FPenPos.Y} + FOrigin.Y));
        const QPoint to(Clamp32(std::int64_t{x} + FOrigin.X), Clamp32(std::int64_t{y} + FOrigin.Y));
        QPainter& p = Painter();
        if (FSurface == TSurface::Vector) {
            // Through the centres of the pixels a raster line takes; the square caps close the
            // corners where lines meet.
            p.setPen(QPen(ToQColor(FPenColor), FLineWidth, Qt::SolidLine, Qt::SquareCap));
            // The half pixel leads to the centre: at width 1, a line from (10, 5) to (20, 5) with
            // its caps covers x from 10 to 21 and y from 5 to 6.
            p.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        } else if (FPenColor != clBlack) {
            // The painter's pen stays black between operations.
            p.setPen(Pen(ToQColor(FPenColor)));
            p.drawLine(from, to);
            p.setPen(Pen(Qt::black));
        } else {
            // A caller may have left another pen in its painter; the canvas's own is already
            // black.
            if (FExternal) p.setPen(Pen(Qt::black));
            p.drawLine(from, to);
        }
        Changed();
    }
    // The position moves on even when nothing can be drawn, so a chain of lines keeps its corners.
    FPenPos = {x, y};
}

// The graphic picks the way: a TBitmap comes back through DrawImage(), which may copy its rows
// directly.
void TCanvas::Draw(int x, int y, const TGraphic& graphic) { graphic.DrawOn(*this, x, y); }

void TCanvas::PaintGraphic(int x, int y, const TGraphic& graphic) {
    if (!Drawable()) return;
    QPainter& p = Painter();
    // Paint() may change the painter's state; restoring it keeps the pen and font as the next
    // operation expects.
    p.save();
    graphic.Paint(p, Clamp32(std::int64_t{x} + FOrigin.X), Clamp32(std::int64_t{y} + FOrigin.Y));
    p.restore();
    Changed();
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
    if (!Drawable() || image.isNull()) return;
    // Wholly outside: nothing to draw (and no coordinate arithmetic near the int limits).
    if (OutsideBitmap(x, y, image.width(), image.height())) return;
    const QPoint at(Clamp32(std::int64_t{x} + FOrigin.X), Clamp32(std::int64_t{y} + FOrigin.Y));
    if (FOwner) {
        QImage& target = FOwner->FImage;
        const QRect area = QRect(at, image.size()).intersected(target.rect());
        const auto bytes =
            static_cast<std::size_t>(area.width()) * 4 * static_cast<std::size_t>(area.height());
        // Rows can be copied as they are only between two RGB32 pictures. The target must be
        // detached: scanLine() on a shared one would first copy all its pixels. An area of 1000 x
        // 300 is 1,200,000 bytes and passes the first limit of 1,048,576.
        if (bytes >= kStreamingCopyBytes &&
            static_cast<std::size_t>(target.sizeInBytes()) >= kStreamingTargetBytes &&
            image.format() == QImage::Format_RGB32 && target.format() == QImage::Format_RGB32 &&
            target.isDetached() && &image != &target) {
            // The source starts where the target's edge cut it: an image placed at x = -20 is read
            // from its column 20.
            CopyRowsStreaming(image, area.topLeft() - at, target, area);
            Changed();
            return;
        }
    }
    Painter().drawImage(at, image);
    Changed();
}
