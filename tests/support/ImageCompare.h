// Comparing pictures and probing their colours.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

// Describes the first pixel whose RGB differs, or is empty when the images are equal.
std::string FirstDifference(const QImage& actual, const QImage& expected);

// FirstDifference from the reference picture in the file `golden` (or what is wrong with it),
// after writing `actual` there first when CALENDARX_UPDATE_GOLDEN=1 (a deliberate change).
std::string GoldenDifference(const QImage& actual, const QString& golden);

inline QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Antialiased glyphs: the colour classes a probe tells apart.
inline bool IsStrongRed(QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 80 && qBlue(p) <= 80; }
inline bool IsStrongBlue(QRgb p) { return qBlue(p) >= 200 && qRed(p) <= 80 && qGreen(p) <= 80; }
inline bool IsDark(QRgb p) { return qRed(p) <= 100 && qGreen(p) <= 100 && qBlue(p) <= 100; }

// Whether any pixel of `rect` (cut to the image) satisfies `pred`.
template <typename Pred> bool Any(const QImage& image, const QRect& rect, Pred pred) {
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pred(Rgb(image, x, y))) return true;
    return false;
}
