// Plays the records of an enhanced metafile onto a picture's bitmap, through the drawing and
// object model it shares with the Windows metafile player.
#pragma once

#include "GdiPainter.h"
#include "LittleEndian.h"

#include <QImage>
#include <QTransform>
#include <optional>

namespace Readers {

class TEmfRecord;

class TEmfPlayer {
  public:
    // `referenceToPicture` maps the reference device's pixels onto `image`; `pixelsPerMillimetre`
    // is the reference device's resolution, for the metric map modes; `objects` is the size of
    // the object table the header declares.
    TEmfPlayer(QImage& image, TReadBudget& budget, const QTransform& referenceToPicture,
               QPointF pixelsPerMillimetre, std::size_t objects);

    // Plays every record from the header up to and including the end-of-file record. A record
    // that lies about its size or its fields, or a file without its end, raises
    // EInvalidGraphic "メタファイルが不正です"; records of unknown types are skipped.
    void Play(const TLittleEndian& metafile);

  private:
    void PlayRecord(const TEmfRecord& record);

    // Mapping: logical units to the picture's pixels.
    QTransform Transform() const;
    QTransform PageTransform() const;
    double PenScale() const;
    QRectF MapRect(const QRectF& logical) const;

    // Objects.
    void CreatePen(const TEmfRecord& record);
    void CreateExtPen(const TEmfRecord& record);
    void CreateBrush(const TEmfRecord& record);
    void CreatePatternBrush(const TEmfRecord& record);
    void CreateFont(const TEmfRecord& record);
    void SelectObject(std::uint32_t index);

    // Drawing; inside a path bracket shapes go into the path instead.
    void Shape(const QPainterPath& logical, bool fill);
    void Points(const TEmfRecord& record, bool wide, bool closed, bool bezier, bool fromCurrent);
    void PolyPoints(const TEmfRecord& record, bool wide, bool closed);
    void LineTo(QPointF to);
    void Arc(const TEmfRecord& record, TArcKind kind);
    void FinishPath(bool fill, bool stroke);
    void SelectClipPath(std::uint32_t mode);
    void SelectClipRegion(const TEmfRecord& record);
    // The EMRTEXT at `text`; its string and advances must lie past `fixedEnd`.
    void Text(const TEmfRecord& record, std::size_t text, std::size_t fixedEnd, bool wide);
    void PolyText(const TEmfRecord& record, bool wide);
    // A bitmap record's DIB (header and bits, which may lie apart), decoded, or a null image.
    QImage RecordDib(const TEmfRecord& record, std::size_t headerField);
    void Blt(const TEmfRecord& record, bool stretch);
    void StretchDiBits(const TEmfRecord& record);
    void SetDiBitsToDevice(const TEmfRecord& record);
    void DrawDib(const QImage& image, const QRectF& logicalTarget, QRectF source, bool bottomUp,
                 bool fromBottom, std::uint32_t rop);

    TGdiPainter FGdi;
    TGdiState& FState;
    QTransform FReferenceToPicture;
    QPointF FPixelsPerMillimetre;
    std::optional<QPainterPath> FPath; // an open or ended path bracket, in picture pixels
    bool FInPath = false;
};

} // namespace Readers
