// --svg: the drawing of the PDF as SVG, read back by Qt's SVG renderer and by librsvg, cell for
// cell the picture of --png.
#include "AppRun.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What a character cell of a picture shows: nothing, black ink, or red.
enum class TCellInk { None, Dark, Red };

TCellInk InkOf(const QImage& image, const QRect& cell) {
    int dark = 0;
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100;
            dark += qGray(p) < 100;
        }
    if (red > 2) return TCellInk::Red;
    return dark > 2 ? TCellInk::Dark : TCellInk::None;
}

// The share of 8 x 16 cells whose ink differs, the cells taken inside the grid lines' pixels.
double CellsDiffering(const QImage& a, const QImage& b) {
    int cells = 0;
    int differing = 0;
    for (int y = 0; y + 16 <= a.height(); y += 16)
        for (int x = 0; x + 8 <= a.width(); x += 8) {
            const QRect inner(x + 1, y + 1, 6, 14);
            ++cells;
            differing += InkOf(a, inner) != InkOf(b, inner);
        }
    return cells == 0 ? 1.0 : static_cast<double>(differing) / cells;
}

QImage White(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(SvgExport, RenderedByQtAndLibrsvgAsThePng) {
    QTemporaryDir dir;
    const QStringList options{"--start-year", "2027", "--count", "6", "--lines"};
    const TRunResult run =
        RunProgram(options + QStringList{"--svg", "sheet.svg", "--png", "sheet.png"}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    // The sheet: the picture without the window's margin of 10 pixels.
    QImage png(dir.filePath("sheet.png"));
    png = png.copy(png.rect().adjusted(10, 10, 0, 0)).convertToFormat(QImage::Format_RGB32);

    const QByteArray svg = ReadFile(dir.filePath("sheet.svg"));
    EXPECT_TRUE(svg.contains("<title>カレンダー 2027年1月–2027年6月</title>"));
    // Text is text: the weekday heads and the days are there to edit.
    EXPECT_TRUE(svg.contains(">日<") || svg.contains("日 月")) << svg.left(2000).toStdString();
    EXPECT_TRUE(svg.contains("font-family=\"IPAGothic\""));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), png.size());
    QImage byQt = White(png.size());
    {
        QPainter painter(&byQt);
        renderer.render(&painter, QRectF(byQt.rect()));
    }
    EXPECT_LT(CellsDiffering(byQt, png), 0.01);

    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-d", "96", "-p", "96", "-b", "white", "-o",
                                dir.filePath("rsvg.png"), dir.filePath("sheet.svg")});
    ASSERT_TRUE(rsvg.waitForFinished(60000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    const QImage byLibrsvg = QImage(dir.filePath("rsvg.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(byLibrsvg.size(), png.size());
    EXPECT_LT(CellsDiffering(byLibrsvg, png), 0.01);
}

// A month that falls on a page below the sheet is neither drawn outside the view box nor named
// in the title.
TEST(SvgExport, MonthsOffTheSheetAreLeftOut) {
    QTemporaryDir dir;
    const TRunResult run =
        RunProgram({"--start-year", "2025", "--start-month", "11", "--start-point", "2", "--row-b",
                    "2", "--col-b", "2", "--col-c", "2", "--count", "8", "--svg", "out.svg"},
                   dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    const QString svg = QString::fromUtf8(ReadFile(dir.filePath("out.svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>カレンダー 2025年11月–2026年5月</title>")));
    EXPECT_EQ(svg.count(QStringLiteral("日")), 7); // one weekday head a month
}

// The document's title and the page's follow the year form, naming the eras of June 2019 to
// May 2020 alone.
TEST(SvgExport, TitlesInTheYearForm) {
    const struct {
        const char* form;
        const char* title;
        const char* pageTitle;
    } cases[] = {
        {"era", "<title>カレンダー 令和元年6月–令和2年5月</title>", "令和元年"},
        {"both", "<title>カレンダー 2019年6月–2020年5月 (令和元年–令和2年)</title>",
         "2019 令和元年"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const TRunResult run =
            RunProgram({"--year-title", c.form, "--count", "12", "--svg", "sheet.svg", "6", "2019"},
                       dir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        const QByteArray svg = ReadFile(dir.filePath("sheet.svg"));
        EXPECT_TRUE(svg.contains(c.title)) << svg.left(600).toStdString();
        EXPECT_TRUE(svg.contains(c.pageTitle));
        EXPECT_FALSE(svg.contains("平成"));
    }
}

TEST(SvgExport, OverAPictureTheWholePicture) {
    QTemporaryDir dir;
    QImage photo(500, 420, QImage::Format_RGB32);
    photo.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(photo.save(dir.filePath("photo.bmp"), "BMP"));
    const TRunResult run = RunProgram({"--underlay", "photo.bmp", "--count", "2", "--row-b", "1",
                                       "--col-b", "2", "--svg", "over.svg", "--png", "over.png"},
                                      dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    QSvgRenderer renderer(ReadFile(dir.filePath("over.svg")));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), QSize(500, 420));
    QImage drawn = White(QSize(500, 420));
    {
        QPainter painter(&drawn);
        renderer.render(&painter, QRectF(drawn.rect()));
    }
    const QImage png = QImage(dir.filePath("over.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(drawn.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(drawn.pixel(499, 419), qRgb(0, 0, 255));
    EXPECT_LT(CellsDiffering(drawn.copy(10, 10, 480, 400), png.copy(10, 10, 480, 400)), 0.01);
}

} // namespace
