// The drawing both metafile players share: the GDI drawing state (pen, brush, font, colours,
// text alignment, raster operation, clip), saved and restored as a device context is, and the
// drawing of shapes, text and bitmaps in device pixels onto the picture's bitmap, each charged to
// the reading's budget at its real cost. The players' own types are in namespace Readers: the
// platform layer has types of the same names.
#pragma once

#include "GdiObjectTable.h"
#include "GdiObjects.h"
#include "LittleEndian.h"
#include "ReadBudget.h"
#include "WindowsCharset.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

namespace Readers {

// SETROP2's R2_COPYPEN, a device context's raster operation at the start.
inline constexpr int kR2CopyPen = 13;
// BitBlt's SRCCOPY.
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;

// Logical units to device pixels: the world transform (enhanced metafiles), then the window
// onto the viewport under the map mode.
struct TGdiMapping {
    int MapMode = 1; // MM_TEXT
    QPointF WindowOrigin, WindowExtent{1, 1}, ViewportOrigin, ViewportExtent{1, 1};
    QTransform World;
};

struct TGdiState {
    TGdiMapping Mapping;
    QPointF Position; // logical
    TGdiPen Pen;
    TGdiBrush Brush;
    TGdiFont Font;
    QColor TextColor = Qt::black;
    QColor BackgroundColor = Qt::white;
    int BackgroundMode = 2; // OPAQUE
    std::uint32_t TextAlign = 0;
    Qt::FillRule FillRule = Qt::OddEvenFill;
    int Rop2 = kR2CopyPen;
    std::optional<QPainterPath> Clip; // device
};

// A text record in device pixels: characters (or glyph indices of the font), each with its
// advance when the record gives them.
struct TTextRun {
    QPointF Origin;
    std::vector<TTextCharacter> Characters;
    std::vector<std::uint32_t> Glyphs; // instead of characters
    std::vector<double> Advances;
    std::optional<QRectF> Rect;
    bool Opaque = false;
    bool Clipped = false;
    double FontScale = 1; // logical units to device pixels, for the font's height
};

class TGdiPainter {
  public:
    // `image` is the picture the records draw on (white); its whole area is the device.
    TGdiPainter(QImage& image, TReadBudget& budget);

    TGdiState State;
    TGdiObjectTable& Objects() { return FObjects; }
    void SetObjectPlaces(std::size_t places) { FObjects = TGdiObjectTable(places); }
    TCharsetDecoder& Charsets() { return FCharsets; }
    TReadBudget& Budget() { return FBudget; }
    QRectF Device() const { return FDevice; }

    // What every record costs besides its drawing (and the check for a cancel).
    void ChargeRecord();
    // `units` of work (about a pixel filled each); raises the too-much-drawing error past the
    // budget.
    void Spend(double units);
    // The area of `bounds` that lies on the device.
    void SpendArea(const QRectF& bounds);

    // Selects the object at `index` into the state, as its kind says.
    void SelectObject(std::size_t index);

    void SaveState();
    // Negative: that many levels back; positive: the level of that number.
    void RestoreState(int which);
    void SetClip(std::optional<QPainterPath> clip);
    void IntersectClip(const QRectF& rect);
    void ExcludeClip(const QRectF& rect);

    // Shapes in device pixels with the state's pen (at `penScale`) and brush, under its raster
    // operation.
    void DrawPath(const QPainterPath& path, bool fill, bool stroke, double penScale);
    void DrawPolyline(const QPolygonF& points, double penScale);
    void FillRect(const QRectF& rect, const QColor& color);
    // Draws the text and answers its width in device pixels.
    double DrawText(const TTextRun& run);
    // `image` (whose decoding was charged) scaled onto `target`, which is charged whole, under
    // the ternary raster operation `rop` of BitBlt (SRCCOPY, SRCAND, PATINVERT ...).
    void DrawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   std::uint32_t rop = kSrcCopy);
    // `target` under a raster operation of the brush and what is there (PatBlt, and the bitmap
    // records without a bitmap).
    void PatBlt(const QRectF& target, std::uint32_t rop);
    // A DIB as a metafile record keeps it: decoded and charged, or a null image.
    QImage DecodeDib(const TLittleEndian& bytes, std::size_t offset, std::size_t size);
    // Gives back the memory of a decoded DIB that a record no longer holds.
    void ReleaseBitmap(const QImage& image);

  private:
    // The raster operation for pens and brushes; false when it draws nothing (R2_NOP).
    bool UseRop2();
    void ApplyClip();
    // The device pixels of `target` made from the pattern, `image` (or none) and themselves by
    // the operation index `operation`.
    void CombineRaster(const QRectF& target, const QImage* image, const QRectF& source,
                       unsigned operation);
    QImage& FImage;
    QPainter FPainter;
    QRectF FDevice;
    TReadBudget& FBudget;
    TGdiObjectTable FObjects{0};
    TCharsetDecoder FCharsets;
    std::vector<TGdiState> FSaved;
};

enum class TArcKind { Arc, Pie, Chord };

// The arc of the ellipse in `rect` from its radial through `start` to that through `end`,
// counter-clockwise on screen (clockwise when the mapping is `mirrored`), in device pixels: open
// for an arc, closed through the centre for a pie, closed across for a chord.
QPainterPath ArcPath(const QRectF& rect, QPointF start, QPointF end, TArcKind kind, bool mirrored);

// Raises EInvalidGraphic "メタファイルの描画が多すぎます".
[[noreturn]] void RaiseTooMuchDrawing();

} // namespace Readers
