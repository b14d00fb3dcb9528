// The picture of a sheet as the calendar draws it, drawn band by band where it is written: no
// picture of the whole sheet is held beyond the one it is drawn over.
#pragma once

#include "PngEncoder.h"

#include "Font.h"
#include "SheetLayout.h"
#include "SheetPainter.h"

#include <QImage>
#include <atomic>
#include <cstdint>

class TSheetPicture : public TPngSource {
  public:
    // The pages of `layout` (all of them, also those below the sheet) drawn in `font` over
    // `base`, the picture of the layout's size the calendar draws over; a null `base` stands for
    // a white one. Takes down what the pages show on this thread (asking the date questions);
    // the bands are then drawn on any. The layout's sources must outlive the object.
    TSheetPicture(const TSheetLayout& layout, const TFont& font, QImage base);

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    bool HasAlpha() const override { return false; }
    QImage Rows(int top, int count) const override;
    // Drawn over a picture: a photo, as a rule.
    bool Photographic() const override { return !FBase.isNull(); }

  private:
    // This thread's copy of the font.
    const TFont& ThreadFont() const;

    // Tells the pictures apart, for the copies of their fonts on each thread.
    static std::atomic<std::uint64_t> Pictures;
    std::uint64_t FSerial;
    TSheetPlan FPlan;
    TSheetPainter FPainter;
    TFont FFont;
    QImage FBase;
    int FWidth;
    int FHeight;
};

// The sheet's picture as PNG (EncodePng), written piece by piece: drawn over `under`, the
// calendar's picture as a calendar that draws no pictures leaves it, unless the calendar is
// drawn alone (then on white).
void WriteSheetPng(const TSheetLayout& layout, const TFont& font, const QImage& under,
                   const TPngWriter& write);
