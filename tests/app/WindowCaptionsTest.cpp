// The panel's captions in the real window at the screen scales of today's desktops: each shows
// whole, with at least two pixels before the control to its right, the controls staying where
// the form stores them.
#include "AppRun.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TCaption {
    const char* Name;
    QRect Control; // as stored: left, top, and the height its caption is drawn in
    int NextLeft;  // the left edge of the control to its right
};

const TCaption kCaptions[] = {
    {"StartYear", {8, 8, 60, 12}, 80},     {"StartMonth", {8, 40, 60, 12}, 80},
    {"StartPoint", {128, 8, 60, 12}, 192}, {"Count", {128, 40, 60, 12}, 192},
    {"ColB", {232, 8, 36, 12}, 272},       {"RowB", {232, 40, 36, 12}, 272},
    {"ColC", {312, 8, 36, 12}, 352},       {"RowC", {312, 40, 36, 12}, 352},
    {"DayH", {392, 8, 36, 12}, 432},       {"DayW", {392, 40, 36, 12}, 432},
    {"GapH", {472, 8, 36, 12}, 512},       {"GapW", {472, 40, 36, 12}, 512},
    {"SundayRed", {552, 8, 89, 17}, 648},  {"Holiday", {648, 8, 65, 17}, 720},
    {"Lines", {552, 40, 57, 17}, 616},     {"CalendarOnly", {616, 40, 97, 17}, 720},
};

// Whether the pixel differs from the panel's background: ink, however faint.
bool IsInk(QRgb pixel, QRgb background) {
    return std::abs(qRed(pixel) - qRed(background)) > 24 ||
           std::abs(qGreen(pixel) - qGreen(background)) > 24 ||
           std::abs(qBlue(pixel) - qBlue(background)) > 24;
}

class WindowCaptions : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(WindowCaptions, ShowWholeWithRoomBeforeTheNextControl) {
    const double scale = QString::fromLatin1(GetParam()).toDouble();
    QTemporaryDir dir;
    const TRunResult run =
        RunWindowProgram({}, dir.path(), {{"QT_SCALE_FACTOR", QString::fromLatin1(GetParam())}});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const QImage shot = QImage(dir.filePath("shot.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    // The client area lies under the menu bar, at the bottom of the window.
    const int clientTop = shot.height() - static_cast<int>(std::lround(517 * scale));
    ASSERT_EQ(shot.width(), static_cast<int>(std::lround(818 * scale)));
    const QRgb background =
        shot.pixel(static_cast<int>(4 * scale), clientTop + static_cast<int>(4 * scale));
    for (const TCaption& caption : kCaptions) {
        SCOPED_TRACE(caption.Name);
        const int left = static_cast<int>(std::floor(caption.Control.left() * scale));
        const int next = static_cast<int>(std::floor(caption.NextLeft * scale));
        const int top = clientTop + static_cast<int>(std::floor(caption.Control.top() * scale));
        const int bottom =
            clientTop + static_cast<int>(std::ceil(caption.Control.bottom() * scale)) + 1;
        int rightmost = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < next; ++x)
                if (IsInk(shot.pixel(x, y), background)) rightmost = std::max(rightmost, x);
        ASSERT_GE(rightmost, left);
        EXPECT_GE(next - (rightmost + 1), 2 * scale) << "ink ends at " << rightmost;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowCaptions, ::testing::Values("1", "1.5", "2"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "Scale" + QString::fromLatin1(info.param)
                                                  .replace(QLatin1Char('.'), QLatin1Char('_'))
                                                  .toStdString();
                         });
