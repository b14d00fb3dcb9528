// Drawing operations: text in a font on a brush colour, rectangles, lines, pictures. A canvas
// draws on its bitmap, or through any painter (a PDF writer's, a printer's, an SVG generator's),
// at an origin and within a clip.
#pragma once

#include "Font.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QImage;
class QPainter;
class TBitmap;
class TGraphic;
namespace Platform {
class TResolvedFont;
struct TTextRun;
} // namespace Platform

// How a canvas draws on its surface.
enum class TSurface {
    // Pixels, as a bitmap holds them: lines one pixel wide, every text on its opaque cells (so
    // text drawn again at the same place replaces the glyphs under it).
    Raster,
    // Shapes that scale: lines as strokes of LineWidth centred on the pixels a raster line
    // takes, text as glyphs in the font without cells, each drawn once.
    Vector,
};

class TCanvas {
  public:
    explicit TCanvas(TBitmap& owner);
    // Draws through `painter`, which stays the caller's; its transform places the canvas.
    TCanvas(QPainter& painter, TSurface surface);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor color) { FBrushColor = color; }

    TSurface Surface() const { return FSurface; }
    // The width of lines on a vector surface, in canvas units (default 1).
    double LineWidth() const { return FLineWidth; }
    void SetLineWidth(double width) { FLineWidth = width; }

    // Where (0, 0) lies: every later operation is offset by it.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint origin) { FOrigin = origin; }
    // Drawing stays inside `rect` (at the origin in force; on a vector surface half a line
    // wider on every side, so that lines on the edges keep their width) until ClearClip.
    void SetClip(const TRect& rect);
    void ClearClip();

    // Shift-JIS text with its top-left corner at (x, y): the text's cells (its advance by the
    // font's line height) are filled with the brush colour first, then the glyphs are drawn in
    // the font colour on the baseline the font's design ascent gives.
    void TextOut(int x, int y, std::string_view sjis);
    // Width (advance) and line height of Shift-JIS text in the current font.
    TSize TextExtent(std::string_view sjis) const;
    int TextWidth(std::string_view sjis) const { return TextExtent(sjis).cx; }
    int TextHeight(std::string_view sjis) const { return TextExtent(sjis).cy; }

    void FillRect(const TRect& rect);
    // Fills the rectangle but for the parts of it that `covered` rectangles take; for areas
    // that opaque pictures will be drawn over anyway.
    void FillRectExcept(const TRect& rect, const std::vector<TRect>& covered);
    // A pen one pixel wide, black unless set; LineTo leaves its end point undrawn.
    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor color) { FPenColor = color; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Draws a graphic at its natural size, top-left corner at (x, y), cut at the canvas edges.
    void Draw(int x, int y, const TGraphic& graphic);
    // Draws any graphic through this canvas's painter (what TGraphic::DrawOn does by default).
    void PaintGraphic(int x, int y, const TGraphic& graphic);
    void DrawImage(int x, int y, const QImage& image);

    // Runs paint(canvas, part) for parts 0 .. parts - 1 at once, each on a thread of its own with a
    // raster canvas of its own over this canvas's bitmap (the same font, brush and origin), and
    // waits for all. The parts must draw on pixels no other part draws on. A canvas without a
    // bitmap runs them one after another on itself.
    void PaintInParallel(std::size_t parts,
                         const std::function<void(TCanvas& canvas, std::size_t part)>& paint);

    // Ends any drawing in progress (before the bitmap is resized or read).
    void Release();

    // Called after every drawing operation.
    std::function<void()> OnChange;

  private:
    QPainter& Painter();
    // Whether there is anything to draw on: a bitmap with pixels, or a painter.
    bool Drawable() const;
    // Whether a box at canvas position (x, y) misses a bitmap wholly.
    bool OutsideBitmap(int x, int y, std::int64_t width, std::int64_t height) const;
    void DrawUnderline(QPainter& painter, int left, int top, const Platform::TResolvedFont& font,
                       const Platform::TTextRun& run) const;
    void Changed() {
        if (OnChange) OnChange();
    }

    TBitmap* FOwner = nullptr;
    QPainter* FExternal = nullptr;
    TSurface FSurface = TSurface::Raster;
    double FLineWidth = 1;
    TPoint FOrigin;
    bool FClipped = false; // the painter's state saved by SetClip
    TFont FFont;
    TColor FBrushColor = clWhite;
    TColor FPenColor = clBlack;
    TPoint FPenPos;
    std::unique_ptr<QPainter> FPainter;
    // The font the painter was last given. Held, not just pointed to, so that a font changed in
    // place (new data, maybe at the old address) is never taken for the one already set.
    std::shared_ptr<const Platform::TResolvedFont> FPainterFont;
};
