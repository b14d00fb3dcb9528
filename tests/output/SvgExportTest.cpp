// --svg: the drawing of the PDF as SVG, read back by Qt's SVG renderer and by librsvg, cell for
// cell the picture of --png.
#include "SvgExport.h"
#include "AppRun.h"
#include "ReaderFixtures.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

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

// The share of cells (8 x 16 pixels, or `width` wide) whose ink differs, the cells taken
// `inset` pixels inside their edges (inside the grid lines' pixels, or clear of a wider font's
// glyphs reaching over from the next cell).
double CellsDiffering(const QImage& a, const QImage& b, int width = 8, int inset = 1) {
    int cells = 0;
    int differing = 0;
    for (int y = 0; y + 16 <= a.height(); y += 16)
        for (int x = 0; x + width <= a.width(); x += width) {
            const QRect inner(x + inset, y + 1, width - 2 * inset, 14);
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
    EXPECT_TRUE(svg.contains("font-family=\"'IPAGothic', sans-serif\""));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), png.size());
    QImage byQt = White(png.size());
    {
        QPainter painter(&byQt);
        renderer.render(&painter, QRectF(byQt.rect()));
    }
    // Qt's renderer reads no list of families: it draws in a font of its own, every word still
    // in its cell.
    EXPECT_LT(CellsDiffering(byQt, png, 24, 5), 0.01);

    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-d", "96", "-p", "96", "-b", "white", "-o",
                                dir.filePath("rsvg.png"), dir.filePath("sheet.svg")});
    ASSERT_TRUE(rsvg.waitForFinished(60000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    const QImage byLibrsvg = QImage(dir.filePath("rsvg.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(byLibrsvg.size(), png.size());
    EXPECT_LT(CellsDiffering(byLibrsvg, png), 0.01);
}

// A text node of the SVG: where it starts, its line of the sheet text, its text.
struct TTextNode {
    int X;
    int Line;
    QString Text;
    bool operator==(const TTextNode&) const = default;
    bool operator<(const TTextNode& o) const {
        return std::tie(Line, X, Text) < std::tie(o.Line, o.X, o.Text);
    }
};

std::vector<TTextNode> TextNodes(const QByteArray& svg) {
    static const QRegularExpression node(
        QStringLiteral("<text [^>]*x=\"([0-9.]+)\" y=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
    std::vector<TTextNode> nodes;
    for (const QRegularExpressionMatch& m : node.globalMatch(QString::fromUtf8(svg)))
        nodes.push_back({static_cast<int>(m.captured(1).toDouble()),
                         static_cast<int>(m.captured(2).toDouble()) / 16, m.captured(3)});
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

// The words of the sheet text, each at its column's x in 8 x 16 cells (a kanji two columns
// wide); a month's text lies 3 pixels right of its column.
std::vector<TTextNode> Words(const QString& text, const std::vector<TTextNode>& nodes) {
    std::vector<TTextNode> words;
    const QStringList lines = text.split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line) {
        int column = 0;
        QString word;
        int start = 0;
        const auto end = [&] {
            if (word.isEmpty()) return;
            TTextNode at{start * 8, static_cast<int>(line), word};
            TTextNode inMonth{start * 8 + 3, static_cast<int>(line), word};
            words.push_back(std::binary_search(nodes.begin(), nodes.end(), inMonth) ? inMonth : at);
            word.clear();
        };
        for (const QChar c : lines[line]) {
            if (c == ' ') {
                end();
            } else {
                if (word.isEmpty()) start = column;
                word += c;
            }
            column += c.unicode() < 0x80 ? 1 : 2;
        }
        end();
    }
    std::sort(words.begin(), words.end());
    return words;
}

// Every day number, head and title is a text node of its own at its column's x: no run of spaces
// carries a position that another font, or a reader that collapses spaces, would lose.
TEST(SvgExport, EveryWordAtItsColumn) {
    QTemporaryDir dir;
    const TRunResult run = RunProgram({"--start-year", "2027", "--count", "12", "--year-title",
                                       "both", "--svg", "sheet.svg", "--text", "sheet.txt"},
                                      dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    const std::vector<TTextNode> nodes = TextNodes(ReadFile(dir.filePath("sheet.svg")));
    for (const TTextNode& node : nodes)
        EXPECT_FALSE(node.Text.contains(' ')) << node.Text.toStdString();
    const std::vector<TTextNode> words =
        Words(QString::fromUtf8(ReadFile(dir.filePath("sheet.txt"))), nodes);
    EXPECT_GT(words.size(), 12u * 35);
    EXPECT_TRUE(nodes == words);
}

// With a font other than the calendar's, of other widths, every day still stands in its cell:
// April 2027 begins under 木.
TEST(SvgExport, AnotherFontKeepsEveryDayInItsCell) {
    QTemporaryDir dir;
    const TRunResult run = RunProgram({"--start-year", "2027", "--count", "6", "--lines", "--svg",
                                       "sheet.svg", "--png", "sheet.png"},
                                      dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    QImage png(dir.filePath("sheet.png"));
    png = png.copy(png.rect().adjusted(10, 10, 0, 0)).convertToFormat(QImage::Format_RGB32);
    QByteArray svg = ReadFile(dir.filePath("sheet.svg"));
    ASSERT_TRUE(svg.contains("'IPAGothic'"));
    svg.replace("'IPAGothic'", "'DejaVu Sans Mono'");
    WriteFile(dir.filePath("other.svg"), svg);

    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-d", "96", "-p", "96", "-b", "white", "-o",
                                dir.filePath("other.png"), dir.filePath("other.svg")});
    ASSERT_TRUE(rsvg.waitForFinished(60000));
    ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
    const QImage other = QImage(dir.filePath("other.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(other.size(), png.size());
    EXPECT_LT(CellsDiffering(other, png, 24, 5), 0.01);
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
        for (const QString& word : QString(c.pageTitle).split(' '))
            EXPECT_TRUE(svg.contains(">" + word.toUtf8() + "<")) << word.toStdString();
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
    EXPECT_LT(CellsDiffering(drawn.copy(10, 10, 480, 400), png.copy(10, 10, 480, 400), 24, 5),
              0.01);
}

// The picture under the sheet: a JPEG at its own size is the file itself; a picture fitted to
// the sheet, a bitmap, or a CMYK JPEG, is a PNG of the pixels drawn. No group is empty.
TEST(SvgExport, PictureEmbeddedAsTheFileOrAsPng) {
    QTemporaryDir dir;
    QImage photo(500, 420, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x / 2, y / 2, 160));
    const QByteArray jpeg = JpegFile(photo, TJpegKind::Rgb);
    WriteFile(dir.filePath("photo.jpg"), jpeg);
    WriteFile(dir.filePath("cmyk.jpg"), JpegFile(photo, TJpegKind::AdobeCmyk));
    ASSERT_TRUE(photo.save(dir.filePath("photo.bmp"), "BMP"));
    const struct {
        QStringList Options;
        const char* Mime;
        QSize Picture;
    } cases[] = {
        {{"--underlay", "photo.jpg"}, "image/jpeg", {500, 420}},
        {{"--underlay", "photo.jpg", "--underlay-fit", "cover"}, "image/png", {610, 650}},
        {{"--underlay", "cmyk.jpg"}, "image/png", {500, 420}},
        {{"--underlay", "photo.bmp"}, "image/png", {500, 420}},
        {{}, nullptr, {}},
    };
    static const QRegularExpression emptyGroup(QStringLiteral("<g[^>]*>\\s*</g>"));
    static const QRegularExpression data(
        QStringLiteral("xlink:href=\"data:([a-z/]+);base64,([A-Za-z0-9+/=]+)\""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const TRunResult run =
            RunProgram(c.Options + QStringList{"--count", "2", "--svg", "over.svg"}, dir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        const QString svg = QString::fromUtf8(ReadFile(dir.filePath("over.svg")));
        EXPECT_FALSE(emptyGroup.match(svg).hasMatch());
        const QRegularExpressionMatch image = data.match(svg);
        if (!c.Mime) {
            EXPECT_FALSE(image.hasMatch());
            continue;
        }
        ASSERT_TRUE(image.hasMatch());
        EXPECT_EQ(image.captured(1), c.Mime);
        const QByteArray bytes = QByteArray::fromBase64(image.captured(2).toLatin1());
        if (c.Options.size() == 2 && c.Options[1] == "photo.jpg") {
            EXPECT_TRUE(bytes == jpeg);
        }
        EXPECT_EQ(QImage::fromData(bytes).size(), c.Picture);
    }
}

TEST(SvgExport, GroupsCompacted) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        // Empty at any depth.
        {"<svg><g a=\"1\">\n<g b=\"2\">\n</g>\n\n</g>\n<g>\n<rect/>\n</g></svg>",
         "<svg><g>\n<rect/>\n</g></svg>"},
        {"<g><text>a</text></g><gx></gx>", "<g><text>a</text></g><gx></gx>"},
        // Groups of one look, one after the other, merged; not across other content.
        {"<g a=\"1\">\n<rect/>\n</g>\n\n<g a=\"1\">\n<path/>\n</g>\n<g a=\"2\">\n<rect/>\n</g>",
         "<g a=\"1\">\n<rect/>\n\n<path/>\n</g>\n<g a=\"2\">\n<rect/>\n</g>"},
        {"<g a=\"1\"><rect/></g><rect/><g a=\"1\"><rect/></g>",
         "<g a=\"1\"><rect/></g><rect/><g a=\"1\"><rect/></g>"},
        // The group's font left out of its text; another font kept.
        {"<g font-family=\"A\" font-size=\"16\" font-style=\"normal\">\n<text x=\"1\" "
         "font-family=\"A\" font-size=\"16\" font-style=\"normal\">1</text>"
         "<text x=\"2\" font-family=\"B\" font-size=\"16\" font-style=\"normal\">2</text></g>",
         "<g font-family=\"A\" font-size=\"16\" font-style=\"normal\">\n<text x=\"1\" >1</text>"
         "<text x=\"2\" font-family=\"B\" font-size=\"16\" font-style=\"normal\">2</text></g>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompactGroups(c.In), c.Out) << c.In;
}

} // namespace
