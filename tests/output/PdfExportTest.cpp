// PDF for printing, read back with poppler's tools: paper, placement, text, colours, sharpness.
#include "PdfExport.h"
#include "AppRun.h"

#include "CalendarX.h"
#include "WindowSettings.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

QByteArray Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

class PdfTest : public testing::Test {
  protected:
    // Writes the PDF for these options; returns its path.
    QString Pdf(const QStringList& options, const QString& name = QStringLiteral("out.pdf")) {
        QString path = FDir.filePath(name);
        const TRunResult run = RunInProcess(options + QStringList{"--pdf", path});
        EXPECT_EQ(run.Status, kExitOk) << run.Err;
        return path;
    }

    static QString Info(const QString& pdf, const QString& field) {
        const QString info = QString::fromUtf8(Tool("pdfinfo", {pdf}));
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                      QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    }

    // Page size in millimetres.
    static QSizeF PageSize(const QString& pdf) {
        const QRegularExpression size(QStringLiteral("([0-9.]+) x ([0-9.]+) pts"));
        const auto match = size.match(Info(pdf, "Page size"));
        constexpr double kMillimetresPerPoint = 25.4 / 72;
        return {match.captured(1).toDouble() * kMillimetresPerPoint,
                match.captured(2).toDouble() * kMillimetresPerPoint};
    }

    struct TImageInfo {
        int Width = 0;
        int Height = 0;
        int Ppi = 0;
    };
    static std::vector<TImageInfo> Images(const QString& pdf) {
        std::vector<TImageInfo> images;
        const QStringList lines = QString::fromUtf8(Tool("pdfimages", {"-list", pdf})).split('\n');
        for (const QString& line : lines.mid(2)) {
            const QStringList f = line.split(' ', Qt::SkipEmptyParts);
            if (f.size() < 14) continue;
            images.push_back({f[3].toInt(), f[4].toInt(), f[12].toInt()});
        }
        return images;
    }

    QImage Render(const QString& pdf, int dpi, int page = 1, bool gray = false) {
        const QString root = FDir.filePath(QStringLiteral("render"));
        QStringList arguments{"-r", QString::number(dpi),  "-f",   QString::number(page),
                              "-l", QString::number(page), "-png", "-singlefile"};
        if (gray) arguments << "-gray";
        Tool("pdftoppm", arguments + QStringList{pdf, root});
        return QImage(root + ".png").convertToFormat(QImage::Format_RGB32);
    }

    QImage EmbeddedImage(const QString& pdf) {
        const QString root = FDir.filePath(QStringLiteral("embedded"));
        Tool("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, root});
        return QImage(root + "-000.png").convertToFormat(QImage::Format_RGB32);
    }

    static QString Text(const QString& pdf, int page = 0) {
        QStringList arguments{"-layout", "-enc", "UTF-8"};
        if (page > 0) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
        return QString::fromUtf8(Tool("pdftotext", arguments + QStringList{pdf, "-"}));
    }

    QTemporaryDir FDir;
};

// The smallest rectangle holding every pixel that is not white.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 200) bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

QString Words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(' ');
}

const QStringList kTwelvePages{"--count", "144",     "--row-b", "4",       "--col-b",
                               "3",       "--row-c", "3",       "--col-c", "4"};

struct PaperCase {
    std::string Name;
    QStringList Options;
    QSizeF Millimetres; // width x height of the page
};

class PdfPaper : public PdfTest, public testing::WithParamInterface<PaperCase> {};

TEST_P(PdfPaper, PageSizeAndOrientation) {
    const QString pdf = Pdf(GetParam().Options + QStringList{"--dpi", "72"});
    const QSizeF size = PageSize(pdf);
    EXPECT_NEAR(size.width(), GetParam().Millimetres.width(), 0.5);
    EXPECT_NEAR(size.height(), GetParam().Millimetres.height(), 0.5);
    EXPECT_EQ(Info(pdf, "Pages"), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PdfPaper,
    testing::Values(
        // The window's 12 months are taller than wide; 12 pages of 4 x 3 in 3 x 4 are wider.
        PaperCase{"A4AutoTall", {}, {210, 297}}, PaperCase{"A4AutoWide", kTwelvePages, {297, 210}},
        PaperCase{"A4LandscapeAsked", {"--orientation", "landscape"}, {297, 210}},
        PaperCase{"PortraitAskedForAWideSheet",
                  kTwelvePages + QStringList{"--orientation", "portrait"},
                  {210, 297}},
        PaperCase{"A3", {"--paper", "A3"}, {297, 420}},
        PaperCase{"A5", {"--paper", "a5"}, {148, 210}},
        PaperCase{"B4IsJis", {"--paper", "B4"}, {257, 364}},
        PaperCase{"B5IsJis", kTwelvePages + QStringList{"--paper", "B5"}, {257, 182}},
        PaperCase{"Letter", {"--paper", "Letter"}, {215.9, 279.4}},
        PaperCase{"Legal", {"--paper", "legal"}, {215.9, 355.6}}),
    [](const testing::TestParamInfo<PaperCase>& info) { return info.param.Name; });

TEST_F(PdfTest, TitleAndCreator) {
    const QString pdf = Pdf({"--start-year", "2025", "--start-month", "11", "--count", "3"});
    EXPECT_EQ(Info(pdf, "Title"), "カレンダー 2025年11月–2026年1月");
    EXPECT_EQ(Info(pdf, "Creator"), "calendarx");
    // The text layer's font is embedded.
    const QString fonts = QString::fromUtf8(Tool("pdffonts", {pdf}));
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("TrueType\\s+\\S+\\s+yes"))))
        << fonts.toStdString();
}

TEST(CalendarTitle, FirstAndLastMonthLaidOut) {
    const struct {
        std::int32_t year, month, count;
        const char* title;
    } cases[] = {
        {2025, 1, 12, "カレンダー 2025年1月–2025年12月"},
        {2025, 12, 2, "カレンダー 2025年12月–2026年1月"},
        {2027, 4, 1, "カレンダー 2027年4月–2027年4月"},
        {-1, 12, 2, "カレンダー -1年12月–0年1月"},
        {2025, 1, 144, "カレンダー 2025年1月–2036年12月"},
    };
    for (const auto& c : cases) {
        TCalendarX calendar;
        calendar.SetStartYear(c.year);
        calendar.SetStartMonth(c.month);
        calendar.SetCount(c.count);
        calendar.SetRowC(12);
        calendar.SetColC(12);
        calendar.SetCalendarEnabled(true);
        EXPECT_EQ(CalendarTitle(calendar).toStdString(), c.title);
    }
}

// At the resolution asked for, filling the room inside the margins, centred.
TEST_F(PdfTest, SheetFittedInsideTheMarginsAndCentred) {
    const struct {
        QStringList options;
        QSizeF margins; // millimetres: left and right, top and bottom
    } cases[] = {
        {{"--margin", "25", "--dpi", "150"}, {25, 25}},
        {kTwelvePages + QStringList{"--margin", "0", "--dpi", "100"}, {0, 0}},
        {{"--paper", "A5", "--orientation", "landscape", "--margin", "12.5", "--dpi", "200"},
         {12.5, 12.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const int dpi = c.options[c.options.indexOf("--dpi") + 1].toInt();
        const QString pdf = Pdf(c.options);
        const QImage page = Render(pdf, dpi);
        const QImage picture = EmbeddedImage(pdf);
        ASSERT_FALSE(picture.isNull());
        const std::vector<TImageInfo> images = Images(pdf);
        ASSERT_EQ(images.size(), 1u);
        // Close to the printer's resolution: scaled by less than a font pixel.
        EXPECT_LE(images[0].Ppi, dpi);
        EXPECT_GE(images[0].Ppi, dpi * 0.8);

        const QSizeF room(page.width() - 2 * c.margins.width() * dpi / 25.4,
                          page.height() - 2 * c.margins.height() * dpi / 25.4);
        const double scale =
            std::min(room.width() / picture.width(), room.height() / picture.height());
        EXPECT_GE(scale, 1.0);
        const QSizeF drawn(picture.width() * scale, picture.height() * scale);
        const QPointF origin((page.width() - drawn.width()) / 2,
                             (page.height() - drawn.height()) / 2);
        // The ink of the page is the picture's, placed and scaled so.
        const QRect ink = InkBounds(picture);
        const QRect printed = InkBounds(page);
        EXPECT_NEAR(printed.left(), origin.x() + ink.left() * scale, 3);
        EXPECT_NEAR(printed.top(), origin.y() + ink.top() * scale, 3);
        EXPECT_NEAR(printed.right(), origin.x() + (ink.right() + 1) * scale, 3);
        EXPECT_NEAR(printed.bottom(), origin.y() + (ink.bottom() + 1) * scale, 3);
    }
}

// The text layer is the sheet text: searchable, and the first and last months are there.
TEST_F(PdfTest, TextIsTheSheetText) {
    const QStringList options{"--start-year", "2027", "--start-month", "11",
                              "--count",      "14",   "--col-c",       "2"};
    const QString pdf = Pdf(options);
    const QString sheet = FDir.filePath("sheet.txt");
    ASSERT_EQ(RunInProcess(options + QStringList{"--text", sheet}).Status, kExitOk);
    const QString text = Words(Text(pdf));
    EXPECT_EQ(text, Words(QString::fromUtf8(ReadFile(sheet))));
    // Both page titles, the first month (November 2027) and the last (December 2028).
    EXPECT_TRUE(text.startsWith("2027 2028 11 12 1 11 12 日 月")) << text.toStdString();
}

int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return red;
}

TEST_F(PdfTest, RedDaysAreRed) {
    // January 2027: Sundays 3, 10, 17, 24, 31; holidays 1 and 11.
    const QStringList month{"--start-year", "2027", "--count", "1", "--dpi", "150"};
    const int both = RedPixels(Render(Pdf(month, "both.pdf"), 150));
    const int sundays =
        RedPixels(Render(Pdf(month + QStringList{"--no-holiday-red"}, "s.pdf"), 150));
    const int none = RedPixels(
        Render(Pdf(month + QStringList{"--no-holiday-red", "--no-sunday-red"}, "n.pdf"), 150));
    EXPECT_GT(sundays, 100);
    EXPECT_GT(both, sundays + 50);
    EXPECT_EQ(none, 0);
}

TEST_F(PdfTest, TheHolidaySourceReachesThePrint) {
    // May 2019: the law had 1 and 2 off as well, which the built-in rules do not know.
    const QStringList month{"--start-year", "2019", "--start-month",  "5", "--count", "1",
                            "--dpi",        "150",  "--no-sunday-red"};
    const int builtIn = RedPixels(Render(Pdf(month, "b.pdf"), 150));
    const int history =
        RedPixels(Render(Pdf(month + QStringList{"--holidays", "history"}, "h.pdf"), 150));
    EXPECT_GT(builtIn, 50);
    EXPECT_GT(history, builtIn + 50);
}

// The share of grey pixels among the ink: antialiasing gives a pixel or so at each edge; a
// picture scaled up smears every edge over several.
double GreyShare(const QImage& image) {
    int ink = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int g = qGray(image.pixel(x, y));
            ink += g < 224;
            grey += g >= 32 && g < 224;
        }
    return ink == 0 ? 1.0 : static_cast<double>(grey) / ink;
}

TEST_F(PdfTest, SharpAtThePrintersResolution) {
    const QString pdf = Pdf({"--dpi", "300"});
    const QImage printed = Render(pdf, 300, 1, true);
    const QImage picture = EmbeddedImage(pdf);

    // The screen picture scaled up to the same size.
    const QString png = FDir.filePath("screen.png");
    ASSERT_EQ(RunInProcess({"--png", png}).Status, kExitOk);
    QImage screen(png);
    screen = screen.copy(screen.rect().adjusted(10, 10, 0, 0)); // the sheet, without the border
    const QImage scaledUp =
        screen.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double sharp = GreyShare(printed);
    const double blurred = GreyShare(scaledUp);
    EXPECT_LT(sharp, blurred * 0.7) << sharp << " vs " << blurred;
}

TEST_F(PdfTest, OnePagePerCalendarPage) {
    // 12 months from place 5 of 4 x 3: 8 on the first page, 4 on the second.
    const QString pdf = Pdf({"--start-year", "2027", "--start-month", "3", "--count", "12",
                             "--start-point", "5", "--col-c", "2", "--pdf-pages"});
    EXPECT_EQ(Info(pdf, "Pages"), "2");
    EXPECT_EQ(Info(pdf, "Title"), "カレンダー 2027年3月–2028年2月");
    const QString first = Words(Text(pdf, 1));
    const QString second = Words(Text(pdf, 2));
    EXPECT_TRUE(first.startsWith("2027 3 4 日 月")) << first.toStdString();
    EXPECT_TRUE(second.startsWith("2027 11 12 1 ")) << second.toStdString();
    EXPECT_EQ(second.count(QStringLiteral("日 月 火 水 木 金 土")), 4);
    // A page of 4 x 3 months is taller than wide.
    EXPECT_NEAR(PageSize(pdf).width(), 210, 0.5);
    for (const TImageInfo& image : Images(pdf))
        EXPECT_GT(image.Height, image.Width);

    const QString whole = Pdf({"--count", "24", "--col-c", "2"}, "whole.pdf");
    EXPECT_EQ(Info(whole, "Pages"), "1");
}

TEST_F(PdfTest, PagesAfterTheLargestYearKeepIt) {
    // The sheet's second page repeats the year 2147483647, which a year cannot pass.
    const QString pdf =
        Pdf({"--start-year", "2147483647", "--count", "24", "--col-c", "2", "--pdf-pages"});
    const QString second = Words(Text(pdf, 2));
    EXPECT_TRUE(second.startsWith("2147483647 1 2 3 ")) << second.toStdString();
}

// The window's case of a calendar drawn over a picture: the picture, scaled as the sheet is,
// shows around the pages.
TEST_F(PdfTest, CalendarOverAPicture) {
    TCalendarX calendar;
    QImage blue(900, 800, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    TBitmap photo;
    photo.Assign(blue);
    calendar.Picture().Assign(photo);
    calendar.Canvas().Font().Assign(TextBoxFont());
    calendar.SetCalendarLeft(10);
    calendar.SetCalendarTop(10);
    calendar.SetCalendarOnly(false);
    calendar.SetStartYear(2025);
    calendar.SetCount(12);
    calendar.SetCalendarEnabled(true);
    calendar.SetCalendarEnabled(false);

    TPrintSettings settings;
    settings.Dpi = 100;
    const QString pdf = FDir.filePath("photo.pdf");
    WriteFile(pdf, PdfFromCalendar(calendar, TextBoxFont(), settings));
    const QImage page = Render(pdf, 100);
    ASSERT_FALSE(page.isNull());
    // The picture (900 x 800) is wider than tall: a landscape page; the room inside the
    // margins (10 mm: 39 pixels) is filled from top to bottom.
    EXPECT_GT(page.width(), page.height());
    const int centre = page.width() / 2;
    EXPECT_EQ(page.pixel(centre, 42), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(centre, page.height() - 42), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(centre, 20), qRgb(255, 255, 255)); // the margin
    // Around the page of months only the picture shows: no trace of the screen's page.
    const QRect ink = InkBounds(page);
    int notBlue = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QRgb p = page.pixel(x, y);
            const bool onPage = qRed(p) > 200 || qGreen(p) > 200 || qBlue(p) < 200;
            notBlue += onPage;
        }
    // As on the screen: the page covers the same share of the picture.
    const double share = static_cast<double>(notBlue) / (ink.width() * ink.height());
    EXPECT_NEAR(share, 1.0 * calendar.PageWidth() * calendar.PageHeight() / (900 * 800), 0.02);
    EXPECT_TRUE(Words(Text(pdf)).startsWith("2025 1 2 3 日 月")) << Text(pdf).toStdString();
}

TEST(PdfOptions, BadValuesExitTwoAndWriteNothing) {
    const struct {
        QStringList arguments;
        std::vector<std::string> said;
    } cases[] = {
        {{"--paper", "A6"}, {"--paper", "'A6'", "A5, A4, A3, B5, B4, Letter, Legal"}},
        {{"--paper"}, {"--paper needs a value"}},
        {{"--orientation", "sideways"}, {"--orientation", "'sideways'", "portrait"}},
        {{"--margin", "-1"}, {"--margin", "'-1'"}},
        {{"--margin", "ten"}, {"--margin", "'ten'"}},
        {{"--margin", "105"}, {"--margin", "105 mm leaves no room", "A4"}},
        {{"--paper", "A5", "--margin", "74"}, {"--margin", "74 mm leaves no room", "A5"}},
        {{"--dpi", "71"}, {"--dpi", "'71'", "72..1200"}},
        {{"--dpi", "1201"}, {"--dpi", "'1201'", "72..1200"}},
        {{"--dpi", "300dpi"}, {"--dpi", "'300dpi'", "72..1200"}},
        {{"--pdf-pages=yes"}, {"--pdf-pages takes no value"}},
        {{"--pdf", "-", "--text", "-"}, {"--pdf -", "standard output"}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRunResult run =
            RunProgram(QStringList{"--pdf", "calendar.pdf", "--png", "calendar.png"} + c.arguments,
                       dir.path());
        ExpectRefused(run, c.said, dir.path());
    }
}

TEST(PdfOptions, LimitsAccepted) {
    QTemporaryDir dir;
    const TRunResult run = RunProgram({"--pdf", "calendar.pdf", "--count", "1", "--dpi", "72",
                                       "--margin", "73.5", "--paper", "A5"},
                                      dir.path());
    EXPECT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(Entries(dir.path()), QStringList({"calendar.pdf"}));
}

} // namespace
