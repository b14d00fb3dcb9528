// The pictures of a few layouts, pixel for pixel: --png as it was drawn when the reference
// files under tests/data/calendars were made. Any change of drawing shows here.
// CALENDARX_UPDATE_GOLDEN=1 writes the reference files anew (only for a deliberate change).
#include "AppRun.h"

#include "ImageCompare.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

struct GoldenCase {
    std::string Name;
    QStringList Options;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.Name; }

QString GoldenPath(const std::string& name) {
    return QString(CALENDARX_TEST_DATA) + "/calendars/" + QString::fromStdString(name) + ".png";
}

// A photo-like picture with colour in every pixel, written as a bitmap the underlay reads.
QString UnderlayFile(const QTemporaryDir& dir) {
    QImage image(420, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 419, y * 255 / 299, (x + y) % 256));
    QString path = dir.filePath(QStringLiteral("underlay.bmp"));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

class GoldenPicture : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPicture, PngIsThePictureDrawnBefore) {
    QTemporaryDir dir;
    QStringList options = GetParam().Options;
    const qsizetype underlay = options.indexOf(QStringLiteral("UNDERLAY"));
    if (underlay >= 0) options[underlay] = UnderlayFile(dir);
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const TRunResult run = RunProgram(options + QStringList{"--png", png}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(GoldenDifference(QImage(png), GoldenPath(GetParam().Name)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GoldenPicture,
    testing::Values(
        // The year is given: without one an export starts in the current year.
        GoldenCase{"Default", {"--start-year", "2025"}},
        GoldenCase{"LinesSundayHoliday",
                   {"--start-year", "2026", "--lines", "--sunday-red", "--holiday-red"}},
        GoldenCase{"TallWideCells",
                   {"--start-year", "2025", "--count", "4", "--row-b", "2", "--col-b", "2",
                    "--day-h", "3", "--day-w", "6", "--gap-h", "2", "--gap-w", "3", "--lines"}},
        GoldenCase{"MultiPageSheet",
                   {"--start-year", "2027", "--count", "20", "--row-b", "2", "--col-b", "3",
                    "--row-c", "2", "--col-c", "2", "--lines", "--font-size", "12"}},
        GoldenCase{"StartPointPastFirstPlaces",
                   {"--start-year", "2025", "--start-month", "11", "--start-point", "5", "--count",
                    "12", "--col-c", "2", "--lines", "--font-size", "12"}},
        GoldenCase{"BoldProportional",
                   {"--start-year", "2025", "--font", "IPAPGothic", "--bold", "--count", "3",
                    "--row-b", "1", "--lines"}},
        GoldenCase{"Underlay",
                   {"--start-year", "2025", "--underlay", "UNDERLAY", "--count", "6", "--row-b",
                    "2", "--col-b", "3", "--lines", "--font-size", "12"}},
        GoldenCase{"NoCalendarOnly",
                   {"--start-year", "2025", "--no-calendar-only", "--count", "1", "--row-b", "1",
                    "--col-b", "1", "--font-size", "6"}}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.Name; });

} // namespace
