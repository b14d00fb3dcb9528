// Icons: a graphic that draws itself (with its transparency) at the size of the file's first
// image.
#pragma once

#include "PixelGraphic.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <memory>

class TIcon : public TPixelGraphic {
  public:
    using TPixelGraphic::TPixelGraphic;
    // Drawn, never taken as pixels: an icon's transparency shows what lies beneath it.
    QImage Pixels() const override { return {}; }
};

// Raises EInvalidGraphic "アイコンイメージが不正です" for a damaged file (also one whose first
// image is a damaged PNG, without libpng's own report), EOutOfResources for one too large.
std::unique_ptr<TGraphic> ReadIcon(QByteArrayView data, TReadBudget& budget);
