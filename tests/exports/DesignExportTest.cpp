// The designed calendars as the program writes them: pictures of each design pixel for pixel,
// the text of the PDF pages in order, the pages and papers, photos fitted and embedded, and the
// command lines refused.
// CALENDARX_UPDATE_GOLDEN=1 writes the reference pictures anew (only for a deliberate change).
#include "AppRun.h"

#include "ImageCompare.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs a command-line tool looked up on the PATH and returns what it wrote to standard output. If
// it cannot start, takes longer than 60 seconds or exits with something other than 0, the test is
// marked failed but goes on with empty bytes, so callers need no check of their own and see empty
// text.
QByteArray Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed";
        return {};
    }
    return process.readAllStandardOutput();
}

// The words of the PDF's pages in the order they are drawn.
QStringList PdfWords(const QString& pdf, int page = 0) {
    // `-raw` keeps the text in the order of the page's drawing commands instead of rebuilding the
    // layout, which is what makes the order of drawing testable. The encoding has to match the
    // `fromUtf8` below, or the Japanese words would not compare.
    QStringList arguments{"-raw", "-enc", "UTF-8"};
    // pdftotext counts pages from 1, so 0 is free to mean the whole document. First and last page
    // are set to the same number to read just that one.
    if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    const QString text = QString::fromUtf8(Tool("pdftotext", arguments << pdf << "-"));
    // Splitting at runs of white space drops line breaks and the form feeds between pages, so
    // expectations can be written as words with single spaces.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Returns the value behind "field:" in pdfinfo's listing, for example "12" for "Pages". The field
// name goes into the pattern unescaped, so it must hold no regular expression characters. A field
// that is not listed gives an empty string, which `toInt` turns into 0.
QString PdfInfo(const QString& pdf, const QString& field) {
    const QString info = QString::fromUtf8(Tool("pdfinfo", {pdf}));
    // The multiline option lets ^ and $ match at each line; without it only the first line of the
    // listing could be found.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The page size in whole millimetres.
QSize PageMillimetres(const QString& pdf) {
    // Takes the two numbers from a value such as "595.28 x 841.89 pts (A4)" and ignores the paper
    // name behind them. Without a match both captures are empty and the size becomes 0 x 0.
    const auto match = QRegularExpression(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"))
                           .match(PdfInfo(pdf, "Page size"));
    // A point is 1/72 inch and an inch is 25.4 mm: 595.28 points give 210.0 mm, 841.89 give 297.0.
    constexpr double kMillimetresPerPoint = 25.4 / 72;
    // Rounded rather than truncated, as a paper's size in points is itself rounded and may come
    // out just under the whole millimetre.
    return {static_cast<int>(std::lround(match.captured(1).toDouble() * kMillimetresPerPoint)),
            static_cast<int>(std::lround(match.captured(2).toDouble() * kMillimetresPerPoint))};
}

// The pixel sizes of the PDF's pictures, each once however many pages show it, as pdfimages
// lists them.
std::vector<QSize> PdfImages(const QString& pdf) {
    std::vector<QSize> sizes;
    QStringList objects;
    const QStringList lines = QString::fromUtf8(Tool("pdfimages", {"-list", pdf})).split('\n');
    // The first two lines are the column titles and the rule beneath them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // The columns used are type (2), width (3), height (4) and object number (10). The length
        // check comes first because the output ends in a newline, which leaves an empty last line
        // without fields. Rows of another type, such as the soft masks of transparent pictures,
        // are not counted.
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 11 || fields[2] != QLatin1String("image") ||
            objects.contains(fields[10]))
            continue;
        // A picture shown on several pages is listed once per page with the same object number, so
        // remembering the number is what counts it once.
        objects.push_back(fields[10]);
        sizes.emplace_back(fields[3].toInt(), fields[4].toInt());
    }
    return sizes;
}

// Gives each test a temporary folder of its own, in which the program also runs. Relative names in
// the arguments, such as "out.pdf", therefore mean the same file as `Path("out.pdf")` does in the
// checks.
class DesignRun : public testing::Test {
  protected:
    // Runs the program in the test's folder; expects it to succeed.
    TRunResult Run(const QStringList& arguments) {
        // A failed run is reported with EXPECT, since gtest's ASSERT macros cannot be used in a
        // function that returns a value. The test goes on, so later checks may fail as a
        // consequence.
        TRunResult run = RunProgram(arguments, FDir.path());
        EXPECT_EQ(run.Status, kExitOk) << run.Err;
        return run;
    }
    QString Path(const QString& name) const { return FDir.filePath(name); }
    // A photo of one colour, or of four quarters, written in the test's folder.
    QString Photo(const QString& name, QSize size, QRgb color, const char* format = nullptr) {
        // The format is normally chosen by the file name's suffix; passing one allows a name whose
        // suffix does not fit the content. The quality of 95 matters to lossy formats such as
        // JPEG, whose colours can come back slightly changed. A folder within the name has to
        // exist already.
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = Path(name);
        EXPECT_TRUE(image.save(path, format, 95));
        return path;
    }

    // Deleted with its contents when the fixture is destroyed, at the end of each test.
    QTemporaryDir FDir;
};

// `Name` is both the last part of the test's name and the file name of its reference picture. It
// must be unique and hold only characters gtest allows in test names, and renaming a case means
// renaming its picture.
struct TGoldenCase {
    std::string Name;
    QStringList Options;
};

// gtest finds this by the type's namespace and shows the name in its messages instead of the
// object's raw bytes.
void PrintTo(const TGoldenCase& c, std::ostream* os) { *os << c.Name; }

class DesignGolden : public testing::TestWithParam<TGoldenCase> {};

// Draws one page at 72 dpi, which keeps the reference pictures small, and compares it with the
// picture named after the case. Standard error must be empty too, so a warning fails the test even
// if the picture is right.
TEST_P(DesignGolden, PngIsThePictureDrawnBefore) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const TRunResult run = RunProgram(
        GetParam().Options + QStringList{"--dpi", "72", "--count", "1", "--png", png}, dir.path());
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(GoldenDifference(QImage(png), QString(CALENDARX_TEST_DATA) + "/designs/" +
                                                QString::fromStdString(GetParam().Name) + ".png"),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignGolden,
    testing::Values(
        // Six week rows, the previous and next month in empty boxes.
        TGoldenCase{"WallJanuary2027", {"--design", "wall", "--style", "japanese", "2027"}},
        // Starting on Sunday, four rows: the small months below.
        TGoldenCase{"WallFebruary2026", {"--design", "wall", "--style", "japanese", "2", "2026"}},
        // Starting on Saturday, three holidays in a row.
        TGoldenCase{"WallMay2027", {"--design", "wall", "--style", "japanese", "5", "2027"}},
        TGoldenCase{"WallFebruary2028LeapB5Extras",
                    {"--design", "wall", "--paper", "B5", "--week-numbers", "--fill-weeks",
                     "--number-align", "center", "--note-lines", "2", "2028"}},
        TGoldenCase{"WallMay2019MondayEra",
                    {"--design", "wall", "--style", "japanese", "--week-start", "monday",
                     "--year-title", "both", "--month-title", "kanji", "--holidays", "history", "5",
                     "2019"}},
        TGoldenCase{"DeskMay2027", {"--design", "desk", "--style", "japanese", "5", "2027"}},
        TGoldenCase{"YearA4", {"--design", "year", "--style", "japanese", "--zodiac", "2027"}},
        TGoldenCase{"YearA2Landscape",
                    {"--design", "year", "--paper", "A2", "--orientation", "landscape",
                     "--year-title", "era", "2027"}},
        TGoldenCase{"PlannerMay2027", {"--design", "planner", "--style", "japanese", "5", "2027"}}),
    [](const testing::TestParamInfo<TGoldenCase>& info) { return info.param.Name; });

TEST_F(DesignRun, PdfTextInReadingOrder) {
    // `starts` is only the beginning of the first page's words. Empty boxes draw no text: May 2027
    // begins on a Saturday, yet "1" follows the weekday names directly. In the month designs a
    // holiday's name follows its day, while the year design lists a month's holidays after its
    // last day. The planner's 六曜 column comes before 旧暦 although the option names lunar first.
    const struct {
        QStringList options;
        QString starts;
    } cases[] = {
        {{"--design", "wall", "5", "2027", "--count", "1"},
         "5 May 2027 日 月 火 水 木 金 土 1 2 3 憲法記念日 4 みどりの日 5 こどもの日 6 7 8"},
        {{"--design", "wall", "--year-title", "era", "--month-title", "kanji", "1", "2027",
          "--count", "1"},
         "1月 January 令和9年 日 月 火 水 木 金 土 1 元日 2 3 4 5 6 7 8 9 10 11 成人の日 12"},
        {{"--design", "desk", "--week-start", "monday", "2", "2026", "--count", "1"},
         "2 February 2026 月 火 水 木 金 土 日 1 2 3 4 5 6 7 8 9 10 11 建国記念の日 12"},
        {{"--design", "year", "--zodiac", "--count", "2", "2027"},
         "2027 丁未年 1 January 日 月 火 水 木 金 土 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
         "18 19 20 21 22 23 24 25 26 27 28 29 30 31 1 元日 11 成人の日 2 February"},
        {{"--design", "planner", "5", "2027", "--count", "1"},
         "5 May 2027 月間予定表 日付 曜日 祝日・記念日 予定 1 土 2 日 3 月 憲法記念日 4 火 "
         "みどりの日"},
        // 六曜 at the top right, 旧暦 and the solar term at the foot (3-21 is 春分).
        {{"--design", "wall", "--almanac", "rokuyo,lunar,sekki,moon", "3", "2027", "--count", "1"},
         "3 March 2027 日 月 火 水 木 金 土 1 大安 旧1/23 2 赤口 旧1/24"},
        {{"--design", "planner", "--almanac", "lunar,rokuyo,sekki", "3", "2027", "--count", "1"},
         "3 March 2027 月間予定表 日付 曜日 六曜 旧暦 祝日・記念日 予定 1 月 大安 旧1/23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Run(c.options + QStringList{"--pdf", "out.pdf"});
        // Joined by single spaces again, so that the comparison is one plain prefix test.
        const QString words = PdfWords(Path("out.pdf"), 1).join(' ');
        EXPECT_TRUE(words.startsWith(c.starts)) << words.left(400).toStdString();
    }
}

TEST_F(DesignRun, PagesAndPapers) {
    // Sizes are width by height. The cases without a paper or orientation pin the defaults: A4
    // upright for the wall, 148 x 100 mm lying for the desk, which stays landscape on A5 as well.
    // The year design puts its months on one sheet, so even 24 months make one page.
    const struct {
        QStringList options;
        int pages;
        QSize millimetres;
    } cases[] = {
        {{"--design", "wall", "--count", "12"}, 12, {210, 297}},
        {{"--design", "wall", "--count", "3", "--orientation", "landscape"}, 3, {297, 210}},
        {{"--design", "desk", "--count", "12"}, 12, {148, 100}},
        {{"--design", "desk", "--count", "1", "--paper", "A5"}, 1, {210, 148}},
        {{"--design", "desk", "--count", "1", "--orientation", "portrait"}, 1, {100, 148}},
        {{"--design", "year", "--paper", "A1"}, 1, {594, 841}},
        {{"--design", "year", "--paper", "A2", "--count", "24"}, 1, {420, 594}},
        {{"--design", "planner", "--count", "2", "--paper", "はがき"}, 2, {100, 148}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Run(c.options + QStringList{"2027", "--pdf", "out.pdf"});
        EXPECT_EQ(PdfInfo(Path("out.pdf"), "Pages").toInt(), c.pages);
        EXPECT_EQ(PageMillimetres(Path("out.pdf")), c.millimetres);
    }
}

// Vector: the dpi only says how fine photos are, so without one the pages are the same.
TEST_F(DesignRun, PdfWithoutPhotosIsTheSameAtAnyDpi) {
    Run({"--design", "year", "--paper", "A1", "2027", "--dpi", "72", "--pdf", "a.pdf"});
    Run({"--design", "year", "--paper", "A1", "2027", "--dpi", "1200", "--pdf", "b.pdf"});
    // Sizes are compared instead of bytes because a PDF can carry a creation time and an
    // identifier that differ between two runs.
    EXPECT_EQ(QFileInfo(Path("a.pdf")).size(), QFileInfo(Path("b.pdf")).size());
    EXPECT_EQ(PdfWords(Path("a.pdf")), PdfWords(Path("b.pdf")));
    // With `-singlefile` the output is named exactly "a.png", without a page number, which is the
    // name loaded below. At 20 dpi an A1 sheet is only about 468 x 662 pixels.
    Tool("pdftoppm", {"-r", "20", "-png", "-singlefile", Path("a.pdf"), Path("a")});
    Tool("pdftoppm", {"-r", "20", "-png", "-singlefile", Path("b.pdf"), Path("b")});
    EXPECT_EQ(FirstDifference(QImage(Path("a.png")), QImage(Path("b.png"))), "");
}

TEST_F(DesignRun, PngAPageAFileOrOneUnderAnotherAndSvgOneUnderAnother) {
    const TRunResult run = Run({"--design", "wall", "--count", "3", "2027", "--dpi", "100", "--png",
                                "page.png", "--svg", "all.svg"});
    // The complete listing is compared, which also shows that no "page.png" is written beside the
    // numbered files.
    EXPECT_EQ(Entries(FDir.path()),
              QStringList({"all.svg", "page-01.png", "page-02.png", "page-03.png"}));
    // A4 at 100 dpi: 210 / 25.4 * 100 = 826.8 and 297 / 25.4 * 100 = 1169.3, rounded to 827 x
    // 1169.
    for (const char* name : {"page-01.png", "page-02.png", "page-03.png"})
        EXPECT_EQ(QImage(Path(name)).size(), QSize(827, 1169)) << name;
    const QSvgRenderer svg(Path("all.svg"));
    ASSERT_TRUE(svg.isValid());
    // The view box counts tenths of a millimetre, so an A4 page is 2100 x 2970 and three pages
    // stand under one another.
    EXPECT_EQ(svg.viewBoxF().size().toSize(), QSize(2100, 3 * 2970));
    const TRunResult out = RunProgram(
        {"--design", "wall", "--count", "2", "2027", "--dpi", "100", "--png", "-"}, FDir.path());
    ASSERT_EQ(out.Status, kExitOk) << out.Err;
    // With "-" the picture arrives on standard output. Bytes that are no PNG would give a null
    // image of size 0 x 0 and fail the check below.
    const QImage stacked = QImage::fromData(QByteArray::fromStdString(out.Out), "PNG");
    EXPECT_EQ(stacked.size(), QSize(827, 2 * 1169));
}

// The grid calendar's --png, --pdf and --svg are no design's.
TEST_F(DesignRun, WithoutDesignTheGridCalendar) {
    Run({"2027", "--pdf", "grid.pdf"});
    // The grid calendar opens with the year and then the month's number, whereas a wall page opens
    // with month and name, as in "5 May 2027".
    EXPECT_TRUE(PdfWords(Path("grid.pdf")).join(' ').startsWith("2027 1 日 月 火"));
}

TEST_F(DesignRun, PhotosCoverOrContainTheAreaUpright) {
    // A wide green photo: cover fills the top half to the edges, contain leaves white above.
    const QString green = Photo("green.bmp", {400, 100}, qRgb(0, 160, 0));
    // Contained upright in the 210 x 148.5 mm area, the picture is 148.5 * 48 / 64 = 111 mm wide
    // and spans about 49 to 161 mm. Left lying it would be 198 mm wide and begin at 6 mm, so the
    // point at 20 mm tells whether the orientation was applied.
    const QString phone = QString(CALENDARX_TEST_DATA) + "/pictures/exiftool-orientation-6.jpg";
    // The photo area is the top half of the page, 148.5 mm, unless `--photo-area` sets another
    // share: 0.3 ends at 89.1 mm, between the points at 85 and 95. Contained, the 4:1 green photo
    // is 210 x 52.5 mm and lies centred at about 48 to 100 mm, so it misses (2, 2) and covers
    // (105, 74).
    const struct {
        QStringList options;
        QPointF millimetres; // a point of the page
        bool photo;          // whether the photo shows there
    } cases[] = {
        {{"--photo", green}, {2, 2}, true},
        {{"--photo", green, "--photo-fit", "contain"}, {2, 2}, false},
        {{"--photo", green, "--photo-fit", "contain"}, {105, 74}, true},
        {{"--photo", green, "--photo-area", "0.3"}, {150, 95}, false},
        {{"--photo", green, "--photo-area", "0.3"}, {150, 85}, true},
        // Stored 64 x 48, shown upright 48 x 64: narrower than the area, white beside it.
        {{"--photo", phone, "--photo-fit", "contain"}, {20, 74}, false},
        {{"--photo", phone, "--photo-fit", "contain"}, {105, 74}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Run(c.options + QStringList{"--design", "wall", "--count", "1", "2027", "--dpi", "72",
                                    "--png", "out.png"});
        const QImage page(Path("out.png"));
        // Millimetres to pixels at the 72 dpi of the run, cut to whole pixels: 105 mm is pixel
        // 297. The factor must change together with the `--dpi` above.
        const QPoint at(static_cast<int>(c.millimetres.x() / 25.4 * 72),
                        static_cast<int>(c.millimetres.y() / 25.4 * 72));
        // Whatever is not pure white counts as photo, so the points have to lie where the design
        // itself draws nothing.
        EXPECT_EQ(Rgb(page, at.x(), at.y()) != 0xFFFFFF, c.photo) << Rgb(page, at.x(), at.y());
    }
}

TEST_F(DesignRun, PhotosOneAPageInNameOrderRepeatedFromTheFirst) {
    // Needed before the first `Photo` call, as saving an image does not create folders.
    QDir(FDir.path()).mkdir("photos");
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    // Written in the order b, a, c, so an order by creation would not pass for the order by name.
    // By name the colours are red, green, blue, as in `colours`.
    Photo("photos/b.png", {300, 200}, colours[1]);
    Photo("photos/a.jpg", {300, 200}, colours[0]);
    Photo("photos/c.bmp", {300, 200}, colours[2]);
    // A readable picture under a name that is not a picture's. Were it taken, it would come fourth
    // by name and page 4 would show it instead of returning to red.
    Photo("photos/notes.txt", {1, 1}, 0, "BMP");
    Run({"--design", "wall", "--count", "5", "2027", "--dpi", "72", "--photos", "photos", "--png",
         "p.png"});
    for (int page = 0; page < 5; ++page) {
        const QImage image(Path(QStringLiteral("p-%1.png").arg(page + 1, 2, 10, QLatin1Char('0'))));
        // At 72 dpi pixel (100, 100) lies about 35 mm from the left and top edges, well inside the
        // photo in the upper half.
        const QRgb p = image.pixel(100, 100);
        // Pages 4 and 5 have the indexes 3 and 4 and so expect the first and second colour again.
        const QRgb want = colours[page % 3];
        // The tolerance allows for JPEG, which does not keep colours exactly.
        EXPECT_NEAR(qRed(p), qRed(want), 12) << page;
        EXPECT_NEAR(qGreen(p), qGreen(want), 12) << page;
        EXPECT_NEAR(qBlue(p), qBlue(want), 12) << page;
    }
}

TEST_F(DesignRun, PhotosEmbeddedAtTheirPixelsNoFinerThanTheDpi) {
    const QString large = Photo("large.jpg", {4000, 3000}, qRgb(90, 120, 200));
    const QString small = Photo("small.jpg", {800, 600}, qRgb(200, 120, 90));
    // The area of 210 x 148.5 mm is 2480 x 1754 pixels at 300 dpi, which the cases without `--dpi`
    // expect, and half that at 150. Cover crops the 4:3 photo to the area; contain keeps its
    // shape, 1754 * 4 / 3 = 2339 wide. The small photo has fewer pixels than the area could take
    // and is not enlarged. It must stay the last case, because the check after the loop reads the
    // PDF it leaves behind.
    const struct {
        QStringList options;
        QSize embedded;
    } cases[] = {
        {{"--photo", large}, {2480, 1754}},
        {{"--photo", large, "--dpi", "150"}, {1240, 877}},
        {{"--photo", large, "--photo-fit", "contain"}, {2339, 1754}},
        {{"--photo", small, "--photo-fit", "contain"}, {800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        Run(c.options +
            QStringList{"--design", "wall", "--count", "2", "2027", "--pdf", "out.pdf"});
        const std::vector<QSize> images = PdfImages(Path("out.pdf"));
        // One photo for every page: embedded once.
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0], c.embedded);
    }
    // A JPEG that needs no scaling goes in as it is.
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QFile pdf(Path("out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // PDF can hold JPEG data unchanged as a picture's stream, so the whole file must be found byte
    // for byte. Encoding it again would break this even at the same pixel size.
    EXPECT_TRUE(pdf.readAll().contains(file.readAll()));
}

TEST(DesignOptions, BadInputExitsTwoAndWritesNothing) {
    // The files the command lines name, apart from the folder the program runs in.
    QTemporaryDir files;
    QTemporaryDir dir;
    const QString f = files.path() + "/";
    // The pixels are never set, as only a readable picture is needed: the cases using it have to
    // be refused for their options, not for the photo.
    QImage(10, 10, QImage::Format_RGB32).save(f + "ok.bmp");
    QDir(files.path()).mkdir("empty");
    {
        // The inner block closes the file at its end, so the bytes are on disk before the program
        // runs.
        QFile broken(f + "broken.jpg");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a JPEG at all");
    }
    {
        // A PNG whose header declares 60000 x 60000 pixels: past the readers' budget.
        QImage(1, 1, QImage::Format_RGB32).save(f + "huge.png");
        QFile huge(f + "huge.png");
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        QByteArray bytes = huge.readAll();
        // 60000 is 0xEA60, stored with the high byte first. Width and height stand at offsets 16
        // and 20, behind the 8-byte signature and the chunk's length and type. The length 8 is
        // passed explicitly because the zero bytes would otherwise end the string.
        const char size[] = {0, 0, '\xEA', '\x60', 0, 0, '\xEA', '\x60'};
        bytes.replace(16, 8, QByteArray(size, 8));
        // The header's check sum anew (CRC-32 of its type and data).
        std::uint32_t crc = 0xFFFFFFFF;
        // Bytes 12 to 28 are the 4 letters of the type and 13 bytes of data. With the old sum a
        // reader could reject the header as damaged, and the case would no longer be about the
        // size.
        for (qsizetype i = 12; i < 29; ++i) {
            crc ^= static_cast<std::uint8_t>(bytes[i]);
            // One bit at a time, lowest first: `0u - (crc & 1u)` is all ones if the bit shifted
            // out was 1 and zero otherwise, so the polynomial is applied only when needed.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc = ~crc;
        // The sum follows the data at offset 29, high byte first, hence the shifts 24, 16, 8 and
        // 0.
        for (int i = 0; i < 4; ++i)
            bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
        // Reading left the position at the end, where writing would append a second copy. The
        // length is unchanged, so writing from the start replaces everything.
        huge.seek(0);
        huge.write(bytes);
    }
    // `said` holds the pieces looked for in the refusal, mostly the option and the value or design
    // at fault. Some cases are refused for lack of room only: a hagaki is 100 mm wide, so margins
    // of 40 mm leave 20 mm for seven day boxes, and lying with margins of 30 mm it leaves 40 mm of
    // height for a month's lines.
    const struct {
        QStringList arguments;
        std::vector<std::string> said;
    } cases[] = {
        {{"--design", "poster"}, {"--design", "'poster'", "wall, desk, year, planner"}},
        {{"--week-numbers"}, {"--week-numbers has no effect without --design"}},
        {{"--design", "year", "--photo", f + "ok.bmp"}, {"--photo", "--design wall or desk"}},
        {{"--design", "wall", "--months-across", "3"}, {"--months-across", "--design year"}},
        {{"--design", "year", "--months-across", "13"}, {"--months-across 13", "12 months"}},
        {{"--design", "year", "--months-across", "12", "--paper", "A5"},
         {"--months-across 12", "mm"}},
        {{"--design", "year", "--months-across", "0"}, {"--months-across", "'0'"}},
        {{"--design", "wall", "--paper", "hagaki", "--margin", "40"},
         {"--design wall", "day boxes", "mm"}},
        {{"--design", "planner", "--paper", "hagaki", "--margin", "30", "--orientation",
          "landscape"},
         {"--design planner", "lines of the days"}},
        {{"--design", "wall", "--paper", "hagaki", "--orientation", "landscape", "--photo",
          f + "ok.bmp"},
         {"--design wall", "month below the photo"}},
        {{"--design", "wall", "--photo", f + "missing.jpg"}, {"missing.jpg"}},
        {{"--design", "wall", "--photo", f + "broken.jpg"}, {"broken.jpg"}},
        {{"--design", "wall", "--photo", f + "huge.png"}, {"huge.png", "60000"}},
        {{"--design", "wall", "--photos", f + "empty"}, {"--photos", "empty'", "no JPEG"}},
        {{"--design", "wall", "--photos", f + "none"}, {"--photos", "none'", "not a folder"}},
        {{"--design", "wall", "--photo", f + "ok.bmp", "--photos", f + "empty"},
         {"--photo", "--photos"}},
        {{"--design", "wall", "--photo-area", "0.9"}, {"--photo-area", "'0.9'", "0.1..0.8"}},
        {{"--design", "wall", "--photo-fit", "contain"}, {"--photo-fit", "--photo or --photos"}},
        {{"--design", "wall", "--almanac", "rokuyo,tide"}, {"--almanac", "'rokuyo,tide'"}},
        {{"--design", "wall", "--almanac", "holiday"}, {"--almanac", "'holiday'", "rokuyo"}},
        {{"--design", "desk", "--almanac", ""}, {"--almanac", "''"}},
        {{"--design", "year", "--almanac", "moon"},
         {"--almanac", "--design wall, desk or planner"}},
        {{"--almanac", "moon"}, {"--almanac has no effect without --design"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Every case asks for two exports, so none is refused merely for having nothing to draw
        // into, and either file would show that something was written too early.
        const TRunResult run = RunProgram(
            c.arguments + QStringList{"--pdf", "out.pdf", "--png", "out.png"}, dir.path());
        ExpectRefused(run, c.said, dir.path());
        EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
    }
    // --design draws into an export only.
    const TRunResult run = RunProgram({"--design", "wall", "--text", "-"}, dir.path());
    // Here the design and the command line are otherwise valid; only an export is lacking, since
    // `--text` does not count as one. The message is searched, not compared whole, so text around
    // it may change.
    EXPECT_EQ(run.Status, kExitUsage);
    EXPECT_NE(run.Err.find("--design has no effect without --pdf, --svg or --png"),
              std::string::npos)
        << run.Err;
}

} // namespace
