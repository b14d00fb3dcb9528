// What the enhanced and the placeable metafile readers share: the graphic they make, the error
// for a damaged file and the picture they play onto. The reader that tells the two apart is
// Metafile.h.
#pragma once

#include "PixelGraphic.h"
#include "ReadBudget.h"

#include <QImage>
#include <cstdint>

class TMetafile : public TPixelGraphic {
  public:
    using TPixelGraphic::TPixelGraphic;
    // Drawn, never taken as pixels, as a metafile is.
    QImage Pixels() const override { return {}; }
};

// Raises EInvalidGraphic for a damaged metafile.
[[noreturn]] void RaiseBadMetafile();

// The white picture a metafile of width x height pixels is played onto, charged to `budget`.
QImage MetafileCanvas(std::int64_t width, std::int64_t height, TReadBudget& budget);
