// Fitting the picture to the sheet: where the picture lands relative to the sheet in each mode,
// and a photo turned upright by each EXIF orientation.
#include "UnderlayFit.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kLeft = 0xC00000;
constexpr QRgb kRight = 0x0000C0;
constexpr QRgb kMark = 0x00C000;

// Left half red, right half blue, a green square in the middle (a tenth of the smaller side).
QImage Halves(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), QColor::fromRgb(kLeft));
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(),
                     QColor::fromRgb(kRight));
    const int mark = std::max(4, std::min(size.width(), size.height()) / 10);
    painter.fillRect((size.width() - mark) / 2, (size.height() - mark) / 2, mark, mark,
                     QColor::fromRgb(kMark));
    return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Whether the colour is the one drawn (smooth scaling blends only at edges).
bool Near(QRgb pixel, QRgb colour) {
    return std::abs(qRed(pixel) - qRed(colour)) < 40 &&
           std::abs(qGreen(pixel) - qGreen(colour)) < 40 &&
           std::abs(qBlue(pixel) - qBlue(colour)) < 40;
}

// The least size of the stored picture that keeps every pixel a fit shows on the sheet: the size
// it is shown at, as stored (turned back for orientations 5 to 8); the picture's own size when the
// fit enlarges it.
TEST(UnderlayFit, PixelsForAFitAreThoseItShows) {
    const struct {
        QSize Stored;
        int Orientation;
        QSize Sheet;
        TUnderlayFit Fit;
        QSize Least;
    } cases[] = {
        {{6000, 4000}, 1, {610, 650}, TUnderlayFit::Cover, {975, 650}},
        {{6000, 4000}, 1, {610, 650}, TUnderlayFit::Contain, {610, 407}},
        {{6000, 4000}, 6, {610, 650}, TUnderlayFit::Cover, {915, 610}},
        {{6000, 4000}, 6, {610, 650}, TUnderlayFit::Contain, {650, 434}},
        {{6000, 4000}, 1, {610, 650}, TUnderlayFit::None, {6000, 4000}},
        {{300, 200}, 1, {610, 650}, TUnderlayFit::Cover, {300, 200}},
        {{300, 200}, 1, {610, 650}, TUnderlayFit::Contain, {300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Stored.width() << " x " << c.Stored.height() << " "
                                        << c.Orientation << " " << int(c.Fit));
        EXPECT_EQ(PixelsForFit(c.Stored, c.Orientation, c.Sheet, c.Fit), c.Least);
    }
}

} // namespace

TEST(UnderlayFit, NamesOfTheModes) {
    for (const TUnderlayFit fit : {TUnderlayFit::None, TUnderlayFit::Cover, TUnderlayFit::Contain})
        EXPECT_EQ(UnderlayFitNamed(UnderlayFitName(fit)), fit);
    EXPECT_EQ(UnderlayFitName(TUnderlayFit::Cover), QStringLiteral("cover"));
    EXPECT_EQ(UnderlayFitNamed(QStringLiteral("fill")), std::nullopt);
    EXPECT_EQ(UnderlayFitNamed(QStringLiteral("Cover")), std::nullopt);
}

// Cover fills the sheet: the picture's middle on the sheet's middle, its overhang cut off
// evenly on both sides; contain shows it whole, centred, with white where it does not reach.
TEST(UnderlayFit, CoverAndContainCentreThePictureOnTheSheet) {
    const struct {
        const char* Name;
        QSize Picture;
        QSize Sheet;
    } cases[] = {
        {"PhonePhotoOnATallSheet", {4000, 3000}, {610, 650}},
        {"PortraitOnAWideSheet", {300, 900}, {1210, 650}},
        {"SmallerThanTheSheet", {600, 400}, {610, 650}},
        {"SheetsOwnSize", {610, 650}, {610, 650}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage picture = Halves(c.Picture);
        const int w = c.Sheet.width();
        const int h = c.Sheet.height();
        EXPECT_EQ(FitUnderlay(picture, c.Sheet, TUnderlayFit::None), picture);

        const QImage cover = FitUnderlay(picture, c.Sheet, TUnderlayFit::Cover);
        ASSERT_EQ(cover.size(), c.Sheet);
        EXPECT_TRUE(Near(At(cover, w / 2, h / 2), kMark));
        for (const int y : {0, h / 4, h - 1}) {
            EXPECT_TRUE(Near(At(cover, 0, y), kLeft)) << y;
            EXPECT_TRUE(Near(At(cover, w - 1, y), kRight)) << y;
        }
        // The halves meet in the sheet's middle column.
        EXPECT_TRUE(Near(At(cover, w / 2 - 2, 0), kLeft));
        EXPECT_TRUE(Near(At(cover, w / 2 + 2, 0), kRight));

        const QImage contain = FitUnderlay(picture, c.Sheet, TUnderlayFit::Contain);
        ASSERT_EQ(contain.size(), c.Sheet);
        EXPECT_TRUE(Near(At(contain, w / 2, h / 2), kMark));
        const double scale = std::min(static_cast<double>(w) / c.Picture.width(),
                                      static_cast<double>(h) / c.Picture.height());
        const int shownW = static_cast<int>(std::lround(c.Picture.width() * scale));
        const int shownH = static_cast<int>(std::lround(c.Picture.height() * scale));
        const int left = (w - shownW) / 2;
        const int top = (h - shownH) / 2;
        // The picture from edge to edge one way, white bars of equal size the other way.
        EXPECT_TRUE(shownW == w || shownH == h);
        EXPECT_TRUE(Near(At(contain, left + 1, top + 1), kLeft));
        EXPECT_TRUE(Near(At(contain, left + shownW - 2, top + shownH - 2), kRight));
        if (left > 1) {
            EXPECT_EQ(At(contain, left - 1, h / 2), 0xFFFFFFu);
            EXPECT_EQ(At(contain, w - left, h / 2), 0xFFFFFFu);
            EXPECT_LE(std::abs((w - left - shownW) - left), 1);
        }
        if (top > 1) {
            EXPECT_EQ(At(contain, w / 4, top - 1), 0xFFFFFFu);
            EXPECT_EQ(At(contain, w / 4, h - top), 0xFFFFFFu);
            EXPECT_LE(std::abs((h - top - shownH) - top), 1);
        }
    }
}

// Each orientation against the EXIF definition: where the stored pixel (x, y) of a picture
// W x H shows.
TEST(UnderlayFit, EachExifOrientationShowsThePhotoUpright) {
    constexpr int W = 3;
    constexpr int H = 2;
    QImage stored(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            stored.setPixel(x, y, qRgb(10 * x, 10 * y, 100));
    const struct {
        int Orientation;
        bool Turned;                    // shown H x W
        QPoint (*Stored)(int x, int y); // the stored pixel shown at (x, y)
    } cases[] = {
        {1, false, [](int x, int y) { return QPoint(x, y); }},
        {2, false, [](int x, int y) { return QPoint(W - 1 - x, y); }},
        {3, false, [](int x, int y) { return QPoint(W - 1 - x, H - 1 - y); }},
        {4, false, [](int x, int y) { return QPoint(x, H - 1 - y); }},
        {5, true, [](int x, int y) { return QPoint(y, x); }},
        {6, true, [](int x, int y) { return QPoint(y, H - 1 - x); }},
        {7, true, [](int x, int y) { return QPoint(W - 1 - y, H - 1 - x); }},
        {8, true, [](int x, int y) { return QPoint(W - 1 - y, x); }},
        {0, false, [](int x, int y) { return QPoint(x, y); }},
        {9, false, [](int x, int y) { return QPoint(x, y); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Orientation);
        const QImage shown = OrientedPicture(stored, c.Orientation);
        ASSERT_EQ(shown.size(), c.Turned ? QSize(H, W) : QSize(W, H));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                EXPECT_EQ(shown.pixel(x, y), stored.pixel(c.Stored(x, y))) << x << "," << y;
    }
}

// The fitter scales a picture once for each fit and sheet size: asked again, it answers the
// picture it made (the same pixels); a new sheet size, fit or picture is scaled anew.
TEST(UnderlayFit, TheFitterScalesOncePerPictureFitAndSheet) {
    const QImage photo = Halves({1200, 900});
    TUnderlayFitter fitter;
    const QImage first = fitter.Fitted(photo, {610, 650}, TUnderlayFit::Cover);
    EXPECT_EQ(first, FitUnderlay(photo, {610, 650}, TUnderlayFit::Cover));
    EXPECT_EQ(fitter.Fitted(photo, {610, 650}, TUnderlayFit::Cover).cacheKey(), first.cacheKey());
    EXPECT_EQ(fitter.Fitted(QImage(photo), {610, 650}, TUnderlayFit::Cover).cacheKey(),
              first.cacheKey()); // a copy that shares the pixels

    const QImage larger = fitter.Fitted(photo, {1210, 650}, TUnderlayFit::Cover);
    EXPECT_EQ(larger.size(), QSize(1210, 650));
    const QImage contained = fitter.Fitted(photo, {1210, 650}, TUnderlayFit::Contain);
    EXPECT_EQ(contained, FitUnderlay(photo, {1210, 650}, TUnderlayFit::Contain));
    QImage changed = photo;
    changed.setPixel(0, 0, kMark);
    EXPECT_EQ(fitter.Fitted(changed, {1210, 650}, TUnderlayFit::Contain),
              FitUnderlay(changed, {1210, 650}, TUnderlayFit::Contain));
    EXPECT_NE(fitter.Fitted(changed, {1210, 650}, TUnderlayFit::Contain).cacheKey(),
              contained.cacheKey());
    EXPECT_EQ(fitter.Fitted(photo, {610, 650}, TUnderlayFit::None).cacheKey(), photo.cacheKey());
}
