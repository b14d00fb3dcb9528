#include "Canvas.h"

#include "Bitmap.h"
#include "Graphic.h"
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

QRect ToQRect(const TRect& r) { return {QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)}; }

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
    _mm_sfence();
#endif
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

TCanvas::TCanvas(TBitmap& owner) : FOwner(owner) {}

TCanvas::~TCanvas() { Release(); }

QPainter& TCanvas::Painter() {
    if (!FPainter) {
        FPainter = std::make_unique<QPainter>(&FOwner.FImage);
        FPainter->setPen(Pen(Qt::black));
        FPainterFont.reset();
    }
    const std::shared_ptr<const TResolvedFont>& font = FFont.Resolved();
    if (FPainterFont != font) {
        FPainter->setFont(font->GlyphFont());
        FPainterFont = font;
    }
    return *FPainter;
}

void TCanvas::Release() {
    if (FPainter) {
        FPainter->end();
        FPainter.reset();
    }
    FPainterFont.reset();
}

void TCanvas::TextOut(int x, int y, std::string_view sjis) {
    if (FOwner.FImage.isNull()) return;
    const TResolvedFont& resolved = *FFont.Resolved();
    const TTextRun& run = resolved.Run(sjis);
    // Wholly outside: nothing to draw (and no coordinate arithmetic near the int limits).
    if (std::int64_t{x} >= FOwner.FImage.width() || std::int64_t{y} >= FOwner.FImage.height() ||
        std::int64_t{x} + run.Advance <= 0 || std::int64_t{y} + resolved.LineHeight() <= 0)
        return;
    QPainter& p = Painter();
    const TResolvedFont& font = *FPainterFont;
    p.fillRect(x, y, run.Advance, font.LineHeight(), ToQColor(FBrushColor));
    // Spaces draw nothing but their cells, unless struck out.
    if (!IsBlank(sjis) || (FFont.Style() & fsStrikeOut) != 0) {
        p.setPen(Pen(ToQColor(FFont.Color())));
        p.drawStaticText(QPoint(x, y + font.GlyphOffset()), run.Glyphs);
        p.setPen(Pen(Qt::black));
    }
    // The underline under each word, inside the line: the next line's cells would cover it.
    for (const auto& [from, to] : run.Words)
        p.fillRect(x + from, y + font.UnderlineTop(), to - from, font.UnderlineThickness(),
                   ToQColor(FFont.Color()));
    Changed();
}

TSize TCanvas::TextExtent(std::string_view sjis) const {
    const TResolvedFont& font = *FFont.Resolved();
    return {font.Run(sjis).Advance, font.LineHeight()};
}

void TCanvas::FillRect(const TRect& rect) {
    if (FOwner.FImage.isNull()) return;
    Painter().fillRect(ToQRect(rect), ToQColor(FBrushColor));
    Changed();
}

void TCanvas::FillRectExcept(const TRect& rect, const std::vector<TRect>& covered) {
    if (FOwner.FImage.isNull()) return;
    QRegion region(ToQRect(rect).intersected(FOwner.FImage.rect()));
    for (const TRect& r : covered)
        region -= ToQRect(r);
    QPainter& p = Painter();
    for (const QRect& r : region)
        p.fillRect(r, ToQColor(FBrushColor));
    Changed();
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    if (!FOwner.FImage.isNull()) {
        Painter().drawLine(FPenPos.X, FPenPos.Y, x, y);
        Changed();
    }
    FPenPos = {x, y};
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) { graphic.DrawOn(*this, x, y); }

void TCanvas::PaintGraphic(int x, int y, const TGraphic& graphic) {
    if (FOwner.FImage.isNull()) return;
    QPainter& p = Painter();
    p.save();
    graphic.Paint(p, x, y);
    p.restore();
    Changed();
}

void TCanvas::DrawImage(int x, int y, const QImage& image) {
    if (FOwner.FImage.isNull() || image.isNull()) return;
    // Wholly outside: nothing to draw (and no coordinate arithmetic near the int limits).
    if (std::int64_t{x} >= FOwner.FImage.width() || std::int64_t{y} >= FOwner.FImage.height() ||
        std::int64_t{x} + image.width() <= 0 || std::int64_t{y} + image.height() <= 0)
        return;
    QImage& target = FOwner.FImage;
    const QRect area = QRect(QPoint(x, y), image.size()).intersected(target.rect());
    const auto bytes =
        static_cast<std::size_t>(area.width()) * 4 * static_cast<std::size_t>(area.height());
    if (bytes >= kStreamingCopyBytes &&
        static_cast<std::size_t>(target.sizeInBytes()) >= kStreamingTargetBytes &&
        image.format() == QImage::Format_RGB32 && target.format() == QImage::Format_RGB32 &&
        target.isDetached() && &image != &target) {
        CopyRowsStreaming(image, area.topLeft() - QPoint(x, y), target, area);
    } else {
        Painter().drawImage(QPoint(x, y), image);
    }
    Changed();
}
