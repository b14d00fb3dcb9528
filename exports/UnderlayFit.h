// How the picture under the calendar meets the sheet: at its own size (the Open command's way),
// scaled to cover the sheet, or scaled to fit inside it; and a photo turned upright by its EXIF
// orientation.
#pragma once

#include "UnderlayFitKind.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// "none", "cover", "contain".
QString UnderlayFitName(TUnderlayFit fit);
std::optional<TUnderlayFit> UnderlayFitNamed(const QString& name);

// The picture for a sheet of `sheet` pixels (the white sheet's size, margins included): the
// picture itself for None, else a picture of the sheet's size, scaled smoothly with its
// proportions kept and centred.
QImage FitUnderlay(const QImage& picture, QSize sheet, TUnderlayFit fit);

// FitUnderlay, keeping the last picture it made: asked again for the same picture (the same
// pixels, not a copy of them changed since), fit and sheet size, it answers that one unscaled.
class TUnderlayFitter {
  public:
    QImage Fitted(const QImage& picture, QSize sheet, TUnderlayFit fit);

  private:
    qint64 FPicture = 0; // the picture's cacheKey
    QSize FSheet;
    TUnderlayFit FFit = TUnderlayFit::None;
    QImage FFitted;
};

// The least size of a stored picture of `stored` pixels, shown turned by `orientation`, that
// keeps every pixel `fit` shows of it on a sheet of `sheet` pixels: the picture's own size when
// the fit enlarges it or keeps it at its size.
QSize PixelsForFit(QSize stored, int orientation, QSize sheet, TUnderlayFit fit);

// The stored pixels of a photo turned and mirrored as its EXIF orientation (1 to 8) says to
// show it upright; any other value leaves them as they are.
QImage OrientedPicture(const QImage& stored, int orientation);
