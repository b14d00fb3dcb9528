// Drawing operations on a bitmap: text in a font on a brush colour, rectangles, lines, pictures.
#pragma once

#include "Font.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QImage;
class QPainter;
class TBitmap;
class TGraphic;
class TResolvedFont;

class TCanvas {
  public:
    explicit TCanvas(TBitmap& owner);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    ~TCanvas();

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }

    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor color) { FBrushColor = color; }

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
    // A black pen one pixel wide; LineTo leaves its end point undrawn.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Draws a graphic at its natural size, top-left corner at (x, y), cut at the canvas edges.
    void Draw(int x, int y, const TGraphic& graphic);
    // Draws any graphic through this canvas's painter (what TGraphic::DrawOn does by default).
    void PaintGraphic(int x, int y, const TGraphic& graphic);
    void DrawImage(int x, int y, const QImage& image);

    // Ends any drawing in progress (before the bitmap is resized or read).
    void Release();

    // Called after every drawing operation.
    std::function<void()> OnChange;

  private:
    QPainter& Painter();
    void Changed() {
        if (OnChange) OnChange();
    }

    TBitmap& FOwner;
    TFont FFont;
    TColor FBrushColor = clWhite;
    TPoint FPenPos;
    std::unique_ptr<QPainter> FPainter;
    // The font the painter was last given. Held, not just pointed to, so that a font changed in
    // place (new data, maybe at the old address) is never taken for the one already set.
    std::shared_ptr<const TResolvedFont> FPainterFont;
};
