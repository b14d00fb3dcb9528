// Plays the records of a Windows metafile onto a painter.
#pragma once

#include "LittleEndian.h"
#include "WmfObjects.h"

#include <QPainter>
#include <optional>
#include <vector>

class TWmfRecord;

class TWmfPlayer {
  public:
    // The logical window (origin and extent) is mapped onto the device rectangle at 0, 0 of
    // `deviceSize` until the records set a window or viewport of their own.
    TWmfPlayer(QPainter& painter, QSize deviceSize, QPoint windowOrigin, QPoint windowExtent);

    // Plays the metafile (its 18-byte header and its records). Records it does not know are
    // skipped; a record that lies about its size raises EInvalidGraphic
    // "メタファイルが不正です", as does a bad header. Too many records or too much drawing
    // raise EInvalidGraphic naming the limit.
    void Play(const TLittleEndian& metafile);

    // Limits on the work one metafile may ask for.
    static constexpr std::size_t kMaxRecords = std::size_t{1} << 22;
    // Device pixels covered by drawing (each drawing record counts a little besides).
    static constexpr double kMaxDrawingWork = 4.0 * (1u << 30);
    static constexpr std::size_t kMaxSavedStates = 1024;

  private:
    struct TState {
        TWmfPen Pen;
        TWmfBrush Brush;
        TWmfFont Font;
        QColor TextColor = Qt::black;
        QColor BackgroundColor = Qt::white;
        int BackgroundMode = 2; // OPAQUE
        std::uint16_t TextAlign = 0;
        Qt::FillRule FillRule = Qt::OddEvenFill;
        QPointF WindowOrigin, WindowExtent, ViewportOrigin, ViewportExtent;
        QPoint Position;            // logical
        std::optional<QRectF> Clip; // device
    };

    void PlayRecord(const TWmfRecord& record);

    // Mapping.
    double ScaleX() const;
    double ScaleY() const;
    QPointF Map(int x, int y) const;
    QPointF Map(QPoint logical) const { return Map(logical.x(), logical.y()); }
    QRectF MapRect(int left, int top, int right, int bottom) const;
    QPointF PointAt(const TWmfRecord& record, std::size_t index) const; // x at index, y after
    // Bottom at index, then right, top, left.
    QRectF RectAt(const TWmfRecord& record, std::size_t index) const;

    // Objects.
    void AddObject(TWmfObject object);
    void SelectObject(std::uint16_t index);
    void DeleteObject(std::uint16_t index);
    void CreatePen(const TWmfRecord& record);
    void CreateBrush(const TWmfRecord& record);
    void CreatePatternBrush(const TWmfRecord& record);
    void CreateFont(const TWmfRecord& record);

    // State.
    void SaveState();
    void RestoreState(int which);
    void ApplyClip();
    void IntersectClip(const TWmfRecord& record);

    // Drawing.
    void Spend(const QRectF& deviceBounds);
    void UsePenAndBrush(bool fill);
    void DrawPolygon(const TWmfRecord& record, bool closed);
    void DrawPolyPolygon(const TWmfRecord& record);
    void DrawLineTo(const TWmfRecord& record);
    void DrawRectangle(const TWmfRecord& record, bool rounded);
    void DrawEllipse(const TWmfRecord& record);
    void DrawArc(const TWmfRecord& record, int kind);
    void DrawTextOut(const TWmfRecord& record);
    void DrawExtTextOut(const TWmfRecord& record);
    void DrawText(QPoint logical, const QByteArray& text, const std::vector<int>& dx,
                  std::uint16_t options, const std::optional<QRectF>& rect);
    // The DIB that `bits` start with, or a null image when it is not drawn (no header, too
    // large for 16-bit coordinates, damaged); decoding it counts as drawing.
    QImage DecodeRecordDib(const TLittleEndian& bits);
    void DrawDib(const TWmfRecord& record, std::size_t srcHeight, std::size_t dib);
    void DrawDibBitBlt(const TWmfRecord& record);

    QPainter& FPainter;
    QRectF FDevice;
    TState FState;
    std::vector<TState> FSaved;
    std::vector<std::optional<TWmfObject>> FObjects;
    double FWork = 0;
};
