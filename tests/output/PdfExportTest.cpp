// PDF for printing, read back with poppler's tools: paper, placement, text, colours, sharpness.
#include "PdfExport.h"
#include "AppRun.h"
#include "ReaderFixtures.h"
#include "WindowFonts.h"

#include "CalendarX.h"
#include "WindowSettings.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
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

    // A rectangle of the first page at `dpi`, in grey.
    QImage RenderBand(const QString& pdf, int dpi, const QRect& area) {
        const QString root = FDir.filePath(QStringLiteral("band"));
        Tool("pdftoppm",
             {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-x", QString::number(area.x()),
              "-y", QString::number(area.y()), "-W", QString::number(area.width()), "-H",
              QString::number(area.height()), "-gray", "-png", "-singlefile", pdf, root});
        return QImage(root + ".png").convertToFormat(QImage::Format_RGB32);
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
        TYearTitle style;
        const char* title;
    } cases[] = {
        {2025, 1, 12, TYearTitle::Plain, "カレンダー 2025年1月–2025年12月"},
        {2025, 12, 2, TYearTitle::Plain, "カレンダー 2025年12月–2026年1月"},
        {2027, 4, 1, TYearTitle::Plain, "カレンダー 2027年4月–2027年4月"},
        {-1, 12, 2, TYearTitle::Plain, "カレンダー -1年12月–0年1月"},
        {2025, 1, 144, TYearTitle::Plain, "カレンダー 2025年1月–2036年12月"},
        {2027, 1, 12, TYearTitle::Era, "カレンダー 令和9年1月–令和9年12月"},
        {2019, 6, 12, TYearTitle::Era, "カレンダー 令和元年6月–令和2年5月"},
        // A month that holds two eras: it begins in the one and ends in the other.
        {1989, 1, 1, TYearTitle::Era, "カレンダー 昭和64年1月–平成元年1月"},
        {1912, 6, 2, TYearTitle::Era, "カレンダー 明治45年6月–大正元年7月"},
        {1926, 11, 1, TYearTitle::Era, "カレンダー 大正15年11月–大正15年11月"},
        // Before the solar calendar the plain month.
        {1872, 12, 2, TYearTitle::Era, "カレンダー 1872年12月–明治6年1月"},
        // Both: the plain title once, then the era years of its first and last day.
        {2027, 1, 12, TYearTitle::Both, "カレンダー 2027年1月–2027年12月 (令和9年)"},
        {2019, 6, 12, TYearTitle::Both, "カレンダー 2019年6月–2020年5月 (令和元年–令和2年)"},
        {1989, 1, 1, TYearTitle::Both, "カレンダー 1989年1月–1989年1月 (昭和64年–平成元年)"},
        {1872, 12, 2, TYearTitle::Both, "カレンダー 1872年12月–1873年1月 (明治6年)"},
        {1800, 1, 12, TYearTitle::Both, "カレンダー 1800年1月–1800年12月"},
    };
    for (const auto& c : cases) {
        TCalendarX calendar;
        calendar.SetStartYear(c.year);
        calendar.SetStartMonth(c.month);
        calendar.SetCount(c.count);
        calendar.SetRowC(12);
        calendar.SetColC(12);
        TCalendarStyle style;
        style.YearTitle = c.style;
        calendar.SetStyle(style);
        calendar.SetCalendarEnabled(true);
        EXPECT_EQ(CalendarTitle(calendar.Layout()).toStdString(), c.title);
    }
}

// The PDF's own title across the first day of 令和, in each year form.
TEST_F(PdfTest, TitleAcrossMay2019) {
    const struct {
        const char* form;
        QString title;
    } cases[] = {
        {"plain", QStringLiteral("カレンダー 2019年4月–2019年6月")},
        {"era", QStringLiteral("カレンダー 平成31年4月–令和元年6月")},
        {"both", QStringLiteral("カレンダー 2019年4月–2019年6月 (平成31年–令和元年)")},
    };
    for (const auto& c : cases) {
        const QString pdf = Pdf({"--year-title", c.form, "--count", "3", "4", "2019"},
                                QStringLiteral("%1.pdf").arg(c.form));
        EXPECT_EQ(Info(pdf, "Title"), c.title) << c.form;
    }
}

// The ink (the months and titles drawn, not the blank cells of the text grid around them) fills
// the room inside the margins in its limiting direction, within a millimetre, and is centred in
// both, within half a millimetre: the A4 year, the wall calendar's pages, and other papers.
TEST_F(PdfTest, InkFillsTheRoomInsideTheMarginsCentred) {
    const QStringList wall{"--start-year", "2027", "--count", "12", "--row-b", "1",
                           "--col-b",      "1",    "--row-c", "3",  "--col-c", "4",
                           "--pdf-pages"};
    const struct {
        QStringList Options;
        double Margin; // millimetres on every side
        int Pages;
    } cases[] = {
        {{"--start-year", "2027", "--count", "12", "--margin", "10"}, 10, 1},
        {wall, 10, 12},
        {{"--margin", "25"}, 25, 1},
        {kTwelvePages + QStringList{"--margin", "0"}, 0, 1},
        {{"--lines", "--paper", "A5", "--orientation", "landscape", "--margin", "12.5"}, 12.5, 1},
    };
    constexpr int kDpi = 100;
    constexpr double kPixelsPerMm = kDpi / 25.4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        const QString pdf = Pdf(c.Options);
        for (const int number : {1, c.Pages}) {
            SCOPED_TRACE(number);
            const QImage page = Render(pdf, kDpi, number);
            const QRect ink = InkBounds(page);
            ASSERT_FALSE(ink.isEmpty());
            const double left = ink.left() / kPixelsPerMm - c.Margin;
            const double right = (page.width() - ink.right() - 1) / kPixelsPerMm - c.Margin;
            const double top = ink.top() / kPixelsPerMm - c.Margin;
            const double bottom = (page.height() - ink.bottom() - 1) / kPixelsPerMm - c.Margin;
            EXPECT_GT(std::min({left, right, top, bottom}), -0.5);
            EXPECT_LT(std::min(left + right, top + bottom), 1.0);
            EXPECT_NEAR(left, right, 1.0);
            EXPECT_NEAR(top, bottom, 1.0);
        }
    }
}

// Vector: no picture in the file, the text in the font embedded as a subset, and the same
// drawing whatever --dpi says.
TEST_F(PdfTest, VectorWithoutAnyImage) {
    const QStringList a3 = kTwelvePages + QStringList{"--count", "24", "--paper", "A3"};
    const QString low = Pdf(a3 + QStringList{"--dpi", "72"}, "low.pdf");
    const QString high = Pdf(a3 + QStringList{"--dpi", "1200"}, "high.pdf");
    EXPECT_TRUE(Images(low).empty());
    const QString fonts = QString::fromUtf8(Tool("pdffonts", {low}));
    EXPECT_TRUE(fonts.contains(QRegularExpression(
        QStringLiteral("[A-Z]{6}\\+IPAGothic\\s+CID TrueType\\s+\\S+\\s+yes\\s+yes\\s+yes"))))
        << fonts.toStdString();
    // The files differ only in their creation date.
    const auto withoutDate = [](const QByteArray& pdf) {
        return QString::fromLatin1(pdf).remove(
            QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")));
    };
    EXPECT_EQ(withoutDate(ReadFile(low)), withoutDate(ReadFile(high)));
    EXPECT_LT(ReadFile(low).size(), qsizetype{60} * 1024);
}

// Grid lines are strokes that print: 0.2 mm by default, as --line-width says, never under
// 0.1 mm; black, and at the place of the picture's lines.
TEST_F(PdfTest, GridLinesPrintAtTheirWidth) {
    // One month of two lines a week row: the second line of each is free of digits.
    const QStringList month{"--start-year", "2027", "--count", "1", "--row-b", "1",
                            "--col-b",      "1",    "--day-h", "2", "--lines"};
    constexpr int kDpi = 1200;
    for (const double millimetres : {0.2, 0.1, 0.5}) {
        SCOPED_TRACE(millimetres);
        QStringList options = month;
        if (millimetres != 0.2) options << "--line-width" << QString::number(millimetres);
        const QString pdf = Pdf(options);
        // Where the grid lies, found at a low resolution: its left and right edges, and its
        // top, where the left edge begins under the title.
        constexpr int kLow = 100;
        const QImage low = Render(pdf, kLow, 1, true);
        const QRect ink = InkBounds(low);
        int top = ink.top();
        while (top < ink.bottom() && qGray(low.pixel(ink.left(), top)) >= 128)
            ++top;
        // The blank second line of the first week row, 3.5 cells of 16 pixels below the top of
        // the 169 pixels wide grid, read across at full resolution.
        const double pixel = static_cast<double>(ink.width()) / 169;
        const int y = static_cast<int>((top + 3.5 * 16 * pixel) * kDpi / kLow);
        const QImage band = RenderBand(pdf, kDpi, QRect(0, y, low.width() * kDpi / kLow, 1));
        // Each line's width: the ink of its pixels added up (poppler snaps strokes to whole
        // pixels, so a line is within a pixel of its width).
        std::vector<double> widths;
        int darkest = 255;
        double run = 0;
        for (int x = 0; x <= band.width(); ++x) {
            const int g = x < band.width() ? qGray(band.pixel(x, 0)) : 255;
            if (g < 250) {
                run += (255 - g) / 255.0;
                darkest = std::min(darkest, g);
            } else if (run > 0) {
                widths.push_back(run);
                run = 0;
            }
        }
        ASSERT_EQ(widths.size(), 8u);
        const double expected = millimetres * kDpi / 25.4;
        for (const double width : widths) {
            EXPECT_GE(width, std::floor(0.1 * kDpi / 25.4));
            EXPECT_NEAR(width, expected, 1.0);
        }
        EXPECT_LE(darkest, 16);
    }
}

// Per character, from a line of the sheet text: a kanji takes two columns there, and one
// character and one column after it in pdftotext's grid of cells.
QString AsCells(const QString& line) {
    QString cells;
    for (const QChar c : line) {
        cells += c;
        if (c.unicode() >= 0x3000) cells += ' ';
    }
    return cells;
}

QStringList TrimmedLines(const QString& text) {
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        while (line.endsWith(' '))
            line.chop(1);
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // The common indent goes: the page's margin in the one, the gap in the other.
    qsizetype indent = std::numeric_limits<qsizetype>::max();
    for (const QString& line : lines)
        if (!line.isEmpty()) indent = std::min(indent, line.indexOf(line.trimmed()));
    for (QString& line : lines)
        line = line.mid(std::min(indent, line.size()));
    return lines;
}

// The text is the sheet text, as text in its place: searchable, selectable, and read back on
// the grid of character cells it is the same as --text, line for line.
TEST_F(PdfTest, TextIsTheSheetText) {
    const QStringList options{"--start-year", "2027", "--start-month", "11",
                              "--count",      "14",   "--col-c",       "2"};
    const QString pdf = Pdf(options);
    const QString sheet = FDir.filePath("sheet.txt");
    ASSERT_EQ(RunInProcess(options + QStringList{"--text", sheet}).Status, kExitOk);
    const QString expected = QString::fromUtf8(ReadFile(sheet));
    EXPECT_EQ(Words(Text(pdf)), Words(expected));
    EXPECT_TRUE(Words(Text(pdf)).startsWith("2027 2028 11 12 1 11 12 日 月"))
        << Text(pdf).toStdString();

    // The cell in points: as the ink of the sheet on the screen (the PNG) is to its ink printed.
    const QString png = FDir.filePath("screen.png");
    ASSERT_EQ(RunInProcess(options + QStringList{"--png", png}).Status, kExitOk);
    const QRect ink = InkBounds(QImage(png));
    const QRect printed = InkBounds(Render(pdf, 300));
    const TRunResult info = RunInProcess(options + QStringList{"--info"});
    const QString json = QString::fromStdString(info.Out);
    const auto field = [&](const char* name) {
        return QRegularExpression(QStringLiteral("\"%1\": (\\d+)").arg(name))
            .match(json)
            .captured(1)
            .toDouble();
    };
    const double scale = printed.width() * 25.4 / 300 / ink.width(); // millimetres a pixel
    // A little under the cell, so that positions on the cells' edges round into their cells.
    const double cellPoints = field("FCharWidth") * scale * 72 / 25.4 * 0.998;
    QString cells = QString::fromUtf8(
        Tool("pdftotext", {"-fixed", QString::number(cellPoints), "-enc", "UTF-8", pdf, "-"}));
    QStringList sheetCells;
    for (const QString& line : expected.split('\n'))
        sheetCells << AsCells(line);
    // pdftotext keeps or drops a blank line between lines of text by its own measure of the gap.
    const auto written = [](QStringList lines) {
        lines.removeAll(QString());
        return lines;
    };
    EXPECT_EQ(written(TrimmedLines(cells.remove('\f'))),
              written(TrimmedLines(sheetCells.join('\n'))));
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
    EXPECT_TRUE(Images(pdf).empty());

    const QString whole = Pdf({"--count", "24", "--col-c", "2"}, "whole.pdf");
    EXPECT_EQ(Info(whole, "Pages"), "1");
}

// From place 2 of two pages of 2 x 2, the eighth month falls on a page below the sheet: it is
// left out of every print, its drawing and its title, as from the holiday list.
TEST_F(PdfTest, MonthsOffTheSheetAreLeftOut) {
    const QStringList layout{"--start-point", "2", "--row-b", "2", "--col-b", "2",
                             "--col-c",       "2", "--count", "8"};
    const QString pages =
        Pdf(layout + QStringList{"--start-year", "2025", "--start-month", "9", "--pdf-pages"});
    EXPECT_EQ(Info(pages, "Pages"), "2");
    EXPECT_EQ(Info(pages, "Title"), "カレンダー 2025年9月–2026年3月");
    EXPECT_EQ(Text(pages).count(QStringLiteral("日 月 火 水 木 金 土")), 7);

    const QString sheet =
        Pdf(layout + QStringList{"--start-year", "2025", "--start-month", "11"}, "sheet.pdf");
    EXPECT_EQ(Info(sheet, "Title"), "カレンダー 2025年11月–2026年5月");
    EXPECT_EQ(Text(sheet).count(QStringLiteral("日 月 火 水 木 金 土")), 7);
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
    const QString pdf = FDir.filePath("photo.pdf");
    WriteFile(pdf, PdfFromCalendar(calendar.Layout(), TextBoxFont(), blue, settings));
    const QImage page = Render(pdf, 100);
    ASSERT_FALSE(page.isNull());
    // The picture (900 x 800) is wider than tall: a landscape page; the room inside the
    // margins (10 mm: 39 pixels) is filled from top to bottom.
    EXPECT_GT(page.width(), page.height());
    const int centre = page.width() / 2;
    const auto isBlue = [](QRgb p) { return qRed(p) < 8 && qGreen(p) < 8 && qBlue(p) > 247; };
    EXPECT_TRUE(isBlue(page.pixel(centre, 42)));
    EXPECT_TRUE(isBlue(page.pixel(centre, page.height() - 42)));
    EXPECT_EQ(page.pixel(centre, 20), qRgb(255, 255, 255)); // the margin
    // The picture is embedded once, at its own 900 x 800 pixels.
    const std::vector<TImageInfo> images = Images(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Width, 900);
    EXPECT_EQ(images[0].Height, 800);
    // Around the page of months only the picture shows: no trace of the screen's page.
    const QRect ink = InkBounds(page);
    int notBlue = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            notBlue += !isBlue(page.pixel(x, y));
    // As on the screen: the page covers the same share of the picture.
    const double share = static_cast<double>(notBlue) / (ink.width() * ink.height());
    EXPECT_NEAR(share, 1.0 * calendar.PageWidth() * calendar.PageHeight() / (900 * 800), 0.02);
    EXPECT_TRUE(Words(Text(pdf)).startsWith("2025 1 2 3 日 月")) << Text(pdf).toStdString();
}

// A picture under the calendar that would print finer than --dpi is embedded at --dpi; one
// that would not, at its own pixels.
TEST_F(PdfTest, UnderlayNoFinerThanTheDpi) {
    const QString photo = FDir.filePath("photo.bmp");
    QImage image(3000, 2000, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    ASSERT_TRUE(image.save(photo, "BMP"));
    for (const int dpi : {100, 1200}) {
        SCOPED_TRACE(dpi);
        const TRunResult run = RunProgram({"--underlay", photo, "--count", "1", "--dpi",
                                           QString::number(dpi), "--pdf", "over.pdf"},
                                          FDir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        const std::vector<TImageInfo> images = Images(FDir.filePath("over.pdf"));
        ASSERT_EQ(images.size(), 1u);
        // 3000 pixels over the 277 mm of A4 landscape inside the margins: 275 pixels an inch.
        if (dpi == 100) {
            EXPECT_NEAR(images[0].Ppi, 100, 2);
        } else {
            EXPECT_EQ(images[0].Width, 3000);
            EXPECT_NEAR(images[0].Ppi, 275, 2);
        }
    }
}

// A photo fitted to the sheet prints from its own pixels, not from the sheet's screen size: the
// part of it shown (all of it for contain, the middle for cover), at its own pixels up to --dpi
// at its printed size, and as the JPEG file itself where no scaling is needed.
TEST_F(PdfTest, FittedPhotoKeepsItsPixelsUpToTheDpi) {
    QImage photo(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 1999, y * 255 / 1499, 90));
    const QByteArray jpeg = JpegFile(photo, TJpegKind::Rgb);
    const QString path = FDir.filePath("phone.jpg");
    WriteFile(path, jpeg);
    // The sheet is 610 x 650: covering it shows 1408 x 1500 of the photo.
    const struct {
        const char* Fit;
        int Dpi;
        QSize Own;
        bool AsIs;
    } cases[] = {
        {"contain", 1200, {2000, 1500}, true},
        {"contain", 100, {2000, 1500}, false},
        {"cover", 1200, {1408, 1500}, false},
        {"cover", 100, {1408, 1500}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Fit) + " " + std::to_string(c.Dpi));
        const TRunResult run = RunProgram({"--underlay", path, "--underlay-fit", c.Fit, "--dpi",
                                           QString::number(c.Dpi), "--pdf", "p.pdf", "2027"},
                                          FDir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        const QString pdf = FDir.filePath("p.pdf");
        const std::vector<TImageInfo> images = Images(pdf);
        ASSERT_EQ(images.size(), 1u);
        if (c.Dpi == 1200) {
            EXPECT_NEAR(images[0].Width, c.Own.width(), 1);
            EXPECT_NEAR(images[0].Height, c.Own.height(), 1);
            EXPECT_GT(images[0].Ppi, 150);
        } else {
            EXPECT_NEAR(images[0].Ppi, c.Dpi, 2);
            EXPECT_LT(images[0].Width, c.Own.width());
            EXPECT_NEAR(1.0 * images[0].Width / images[0].Height,
                        1.0 * c.Own.width() / c.Own.height(), 0.01);
        }
        EXPECT_EQ(ReadFile(pdf).contains(jpeg), c.AsIs);
    }
}

// A JPEG under the calendar goes into the PDF as the file it is, once, at its own pixels; CMYK
// is encoded by Qt's writer instead. The pages are vector over it.
TEST_F(PdfTest, JpegUnderlayEmbeddedAsItIs) {
    QImage photo(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 160));
    for (const TJpegKind kind : {TJpegKind::Rgb, TJpegKind::Grey, TJpegKind::AdobeCmyk}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QByteArray jpeg = JpegFile(photo, kind);
        const QString path = FDir.filePath("photo.jpg");
        WriteFile(path, jpeg);
        const TRunResult run = RunProgram({"--underlay", path, "--start-year", "2025", "--count",
                                           "2", "--row-b", "1", "--pdf", "over.pdf"},
                                          FDir.path());
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        const QString pdf = FDir.filePath("over.pdf");
        const std::vector<TImageInfo> images = Images(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].Width, 640);
        EXPECT_EQ(images[0].Height, 480);
        const QByteArray file = ReadFile(pdf);
        if (kind != TJpegKind::AdobeCmyk) {
            EXPECT_TRUE(file.contains(jpeg));
            EXPECT_LT(file.size(), jpeg.size() + qsizetype{16} * 1024);
        }
        // The photo shows around the page, the page is white with the calendar on it.
        const QImage page = Render(pdf, 50);
        const QRect ink = InkBounds(page);
        const QRgb corner = page.pixel(ink.right() - 2, ink.bottom() - 2);
        EXPECT_GT(qRed(corner) + qGreen(corner), 300);
        EXPECT_TRUE(Words(Text(pdf)).startsWith("2025 1 2 日 月")) << Text(pdf).toStdString();
    }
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
        {{"--line-width", "0.09"}, {"--line-width", "'0.09'", "0.1..5"}},
        {{"--line-width", "6"}, {"--line-width", "'6'", "0.1..5"}},
        {{"--line-width", "thin"}, {"--line-width", "'thin'"}},
        {{"--svg", "-", "--text", "-"}, {"--svg -", "standard output"}},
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
