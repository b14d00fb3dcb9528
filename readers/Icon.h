// Icons: a graphic that draws itself (with its transparency) at the size of the file's first
// image.
#pragma once

#include "Graphic.h"

#include <QByteArrayView>
#include <QImage>
#include <memory>

class TIcon : public TGraphic {
  public:
    explicit TIcon(QImage image) : FImage(std::move(image)) {}
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    void Paint(QPainter& painter, int x, int y) const override;

  private:
    QImage FImage;
};

// Raises EInvalidGraphic "アイコンイメージが不正です" for a damaged file.
std::unique_ptr<TIcon> ReadIcon(QByteArrayView data);
