// A graphic made of decoded pixels (photos, GIF frames, icons).
#pragma once

#include "Graphic.h"
#include "ReadBudget.h"

#include <QImage>
#include <cstdint>
#include <memory>

class TPixelGraphic : public TGraphic {
  public:
    explicit TPixelGraphic(QImage image) : FImage(std::move(image)) {}
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void Paint(QPainter& painter, int x, int y) const override;
    QImage Pixels() const override { return FImage; }

  private:
    QImage FImage;
};

// The picture of width x height pixels declared to `budget` (its checks passed), for a reading
// that asked only for its size.
std::unique_ptr<TGraphic> DeclaredPictureSize(std::int64_t width, std::int64_t height,
                                              TReadBudget& budget, int orientation = 1);

// A new image for a decoder to fill; raises EOutOfResources naming the size when it cannot be
// had.
QImage AllocatePixels(int width, int height, QImage::Format format);

// A picture's size and orientation without its pixels, for a reading that asked only for them:
// it draws nothing.
class TPictureSize : public TGraphic {
  public:
    TPictureSize(int width, int height, int orientation)
        : FWidth(width), FHeight(height), FOrientation(orientation) {}
    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    void Paint(QPainter&, int, int) const override {}
    int Orientation() const override { return FOrientation; }

  private:
    int FWidth, FHeight, FOrientation;
};
