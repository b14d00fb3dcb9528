// Plays the records of a Windows metafile onto a picture's bitmap.
#pragma once

#include "GdiPainter.h"
#include "LittleEndian.h"

#include <QImage>
#include <vector>

namespace Readers {

class TWmfRecord;

class TWmfPlayer {
  public:
    // The logical window (origin and extent) is mapped onto the whole of `image` until the
    // records set a window or viewport of their own.
    TWmfPlayer(QImage& image, TReadBudget& budget, QPoint windowOrigin, QPoint windowExtent);

    // Whether `metafile` starts with a metafile header: type 1 or 2, 9 words.
    static bool IsHeader(const TLittleEndian& metafile);

    // Plays the metafile (its 18-byte header and its records). Records it does not know are
    // skipped; a record that lies about its size raises EInvalidGraphic
    // "メタファイルが不正です", as does a bad header. Records and drawing charge the budget;
    // past it, EInvalidGraphic "メタファイルの描画が多すぎます".
    void Play(const TLittleEndian& metafile);

  private:
    void PlayRecord(const TWmfRecord& record);

    // Mapping.
    double ScaleX() const;
    double ScaleY() const;
    QPointF Map(double x, double y) const;
    QPointF Map(QPointF logical) const { return Map(logical.x(), logical.y()); }
    QRectF MapRect(int left, int top, int right, int bottom) const;
    QPointF PointAt(const TWmfRecord& record, std::size_t index) const; // x at index, y after
    // Bottom at index, then right, top, left.
    QRectF RectAt(const TWmfRecord& record, std::size_t index) const;

    // Objects.
    void AddObject(TGdiObject object);
    void CreatePen(const TWmfRecord& record);
    void CreateBrush(const TWmfRecord& record);
    void CreatePatternBrush(const TWmfRecord& record);
    void CreateFont(const TWmfRecord& record);

    // Drawing.
    void DrawPolygon(const TWmfRecord& record, bool closed);
    void DrawPolyPolygon(const TWmfRecord& record);
    void DrawLineTo(const TWmfRecord& record);
    void DrawRectangle(const TWmfRecord& record, bool rounded);
    void DrawEllipse(const TWmfRecord& record);
    void DrawArc(const TWmfRecord& record, TArcKind kind);
    void DrawTextOut(const TWmfRecord& record);
    void DrawExtTextOut(const TWmfRecord& record);
    void DrawText(QPoint logical, const QByteArray& text, const std::vector<int>& dx,
                  std::uint16_t options, const std::optional<QRectF>& rect);
    // The DIB that `bits` start with, or a null image when it is not drawn (no header, too
    // large for 16-bit coordinates, damaged).
    QImage DecodeRecordDib(const TLittleEndian& bits);
    void DrawDib(const TWmfRecord& record, std::size_t srcHeight, std::size_t dib);
    void DrawDibBitBlt(const TWmfRecord& record);

    TGdiPainter FGdi;
    TGdiState& FState;
};

} // namespace Readers
