/*
 * Works out how a picture is cut, scaled and turned for the sheet. PixelsForFit says before
 * reading how many stored pixels are enough, OrientedPicture turns what was read, and FitUnderlay
 * brings the upright picture to the sheet's size. TUnderlayFitter wraps that last step and
 * remembers its latest result.
 */
#include "UnderlayFit.h"

#include "EnumNames.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The largest rectangle of the sheet's proportions in the middle of the picture: what covering
// the sheet shows of it.
QRect CoveredPart(QSize picture, QSize sheet) {
    // Divides by both heights and by the ratio, so neither size may be empty; FitUnderlay checks
    // this before calling.
    const double wide = static_cast<double>(sheet.width()) / sheet.height();
    // A picture wider than the sheet's shape loses its sides, any other its top and bottom: 400 x
    // 300 on a square sheet keeps 300 x 300 from x = 50.
    if (static_cast<double>(picture.width()) / picture.height() > wide) {
        const int width = std::max(1, static_cast<int>(std::lround(picture.height() * wide)));
        return {(picture.width() - width) / 2, 0, width, picture.height()};
    }
    const int height = std::max(1, static_cast<int>(std::lround(picture.width() / wide)));
    return {0, (picture.height() - height) / 2, picture.width(), height};
}

} // namespace

QString UnderlayFitName(TUnderlayFit fit) {
    return QString::fromLatin1(EnumName(kUnderlayFitNames, fit));
}

std::optional<TUnderlayFit> UnderlayFitNamed(const QString& name) {
    return EnumNamed<TUnderlayFit>(kUnderlayFitNames, name.toStdString());
}

QImage FitUnderlay(const QImage& picture, QSize sheet, TUnderlayFit fit) {
    if (fit == TUnderlayFit::None || picture.isNull() || sheet.isEmpty()) return picture;
    if (fit == TUnderlayFit::Cover)
        return picture.copy(CoveredPart(picture.size(), sheet))
            .scaled(sheet, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // A 400 x 300 picture on a 200 x 200 sheet becomes 200 x 150, drawn at 0, 25 with white above
    // and below.
    const QImage scaled = picture.scaled(sheet, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage result(sheet, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.drawImage((sheet.width() - scaled.width()) / 2, (sheet.height() - scaled.height()) / 2,
                      scaled);
    return result;
}

QImage TUnderlayFitter::Fitted(const QImage& picture, QSize sheet, TUnderlayFit fit) {
    if (fit == TUnderlayFit::None) return picture;
    // The cacheKey changes when the pixels are modified, so equal keys mean equal contents without
    // comparing them.
    if (FFitted.isNull() || picture.cacheKey() != FPicture || sheet != FSheet || fit != FFit) {
        FFitted = FitUnderlay(picture, sheet, fit);
        FPicture = picture.cacheKey();
        FSheet = sheet;
        FFit = fit;
    }
    return FFitted;
}

QSize PixelsForFit(QSize stored, int orientation, QSize sheet, TUnderlayFit fit) {
    if (fit == TUnderlayFit::None || stored.isEmpty() || sheet.isEmpty()) return stored;
    // Orientations 5 to 8 swap width and height. The scale is worked out on the upright shape and
    // the result swapped back: 4000 x 3000 with orientation 6, covering 750 x 500, is shown as
    // 3000 x 4000, scaled by 0.25 to 750 x 1000, and answered as 1000 x 750.
    const bool turned = orientation >= 5 && orientation <= 8;
    const QSize shown = turned ? stored.transposed() : stored;
    const double sx = static_cast<double>(sheet.width()) / shown.width();
    const double sy = static_cast<double>(sheet.height()) / shown.height();
    const double scale = fit == TUnderlayFit::Cover ? std::max(sx, sy) : std::min(sx, sy);
    if (scale >= 1) return stored;
    // Rounded up, since rounding down could leave the picture a pixel short.
    const QSize least(static_cast<int>(std::ceil(shown.width() * scale)),
                      static_cast<int>(std::ceil(shown.height() * scale)));
    return turned ? least.transposed() : least;
}

QImage OrientedPicture(const QImage& stored, int orientation) {
    const auto turned = [&stored] { return stored.transformed(QTransform().rotate(90)); };
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        // A quarter turn clockwise and then a left-right mirror swaps x and y; case 7 mirrors top
        // to bottom instead, which swaps them across the other diagonal.
        return turned().mirrored(true, false);
    case 6:
        return turned();
    case 7:
        return turned().mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}
