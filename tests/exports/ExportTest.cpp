// The exports, in-process: the figures, the text in both encodings and the picture against a
// calendar set up by hand, and that a failed export leaves every file as it was.
#include "AppRun.h"

#include "ApplyCommandLine.h"
#include "SheetTextExport.h"

#include "CalendarProperties.h"
#include "ShiftJis.h"
#include "TestFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings that differ from the defaults and from one another, so that a setting fed to the
// wrong property shows in the layout.
const QStringList kLayout = {"--start-year",  "2026",
                             "--start-month", "11",
                             "--start-point", "2",
                             "--count",       "7",
                             "--col-b",       "2",
                             "--row-b",       "3",
                             "--col-c",       "2",
                             "--row-c",       "1",
                             "--day-h",       "2",
                             "--day-w",       "4",
                             "--gap-h",       "0",
                             "--gap-w",       "1",
                             "--lines",       "--no-sunday-red"};

// The same layout assigned directly, in the calendar font the text box has.
void SetUpByHand(TCalendarX& calendar) {
    calendar.Canvas().Font().Assign(Font8x16());
    calendar.SetRowB(3);
    calendar.SetColB(2);
    calendar.SetRowC(1);
    calendar.SetColC(2);
    calendar.SetStartYear(2026);
    calendar.SetStartMonth(11);
    calendar.SetStartPoint(2);
    calendar.SetCount(7);
    calendar.SetDayH(2);
    calendar.SetDayW(4);
    calendar.SetGapH(0);
    calendar.SetGapW(1);
    calendar.SetLines(true);
    calendar.SetSundayRed(false);
    calendar.SetHolidayRed(true);
    calendar.SetCalendarOnly(true);
    calendar.SetCalendarLeft(10);
    calendar.SetCalendarTop(10);
    calendar.SetCalendarEnabled(true);
}

QStringList With(QStringList arguments, const QStringList& more) {
    arguments.append(more);
    return arguments;
}

} // namespace

TEST(Export, InfoForTheDefaults) {
    // The text box's font is IPAGothic at 16 px here: a cell of 8 x 16.
    const TRunResult run = RunInProcess({"--info"});
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, "{\"RCount\": 12, \"Placed\": 12, \"FCharWidth\": 8, \"FCharHeight\": 16, "
                       "\"FMonthCols\": 21, \"FMonthRows\": 8, \"FMonthWidth\": 168, "
                       "\"FMonthHeight\": 128, \"FPageCols\": 71, \"FPageRows\": 38, "
                       "\"FPageWidth\": 568, \"FPageHeight\": 608, \"FSheetCols\": 75, "
                       "\"FSheetRows\": 40, \"FSheetWidth\": 600, \"FSheetHeight\": 640, "
                       "\"PictureWidth\": 610, \"PictureHeight\": 650, \"Font\": \"IPAGothic\"}\n");
}

// No export draws the screen picture: the text, the figures (which still give the picture's
// size), the PDF and the SVG need the layout alone, the PNG is drawn band by band as it is
// written, and the calendar keeps its blank picture.
TEST(Export, NoExportDrawsTheScreenPicture) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    const QString svg = dir.filePath("out.svg");
    const struct {
        QStringList Options;
        QSize Picture;
    } cases[] = {
        {{"--text", "-"}, {105, 105}},
        {{"--info"}, {105, 105}},
        {{"--pdf", pdf, "--svg", svg}, {105, 105}},
        {{"--png", dir.filePath("out.png")}, {105, 105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.join(' ').toStdString());
        TCalendarX calendar;
        const TRunResult run = RunInProcess(c.Options, calendar);
        ASSERT_EQ(run.Status, kExitOk) << run.Err;
        EXPECT_EQ(QSize(calendar.Picture().Width(), calendar.Picture().Height()), c.Picture);
        EXPECT_EQ(QSize(calendar.PictureSize().cx, calendar.PictureSize().cy), QSize(610, 650));
    }
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
    EXPECT_TRUE(ReadFile(svg).contains("<svg"));
}

TEST(Export, FontOptionsReachTheCalendar) {
    // IPAGothic at 12 px measures 6 x 12.
    TCalendarX calendar;
    ASSERT_EQ(RunInProcess({"--font", "IPAGothic", "--font-size", "12", "--info"}, calendar).Status,
              kExitOk);
    EXPECT_EQ(calendar.Canvas().Font().Name(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(calendar.Canvas().Font().Height(), -12);
    EXPECT_FALSE(calendar.Canvas().Font().Bold());
    EXPECT_EQ(calendar.CharWidth(), 6);
    EXPECT_EQ(calendar.CharHeight(), 12);

    TCalendarX bold;
    ASSERT_EQ(RunInProcess({"--bold", "--info"}, bold).Status, kExitOk);
    EXPECT_TRUE(bold.Canvas().Font().Bold());
    EXPECT_EQ(bold.Canvas().Font().Height(), -16);

    // A family the system lacks falls back to a Japanese font, says so, and still draws.
    TCalendarX fallback;
    const TRunResult run = RunInProcess({"--font", "No Such \"Family\"", "--info"}, fallback);
    EXPECT_EQ(run.Status, kExitOk) << run.Err;
    const QString used = QFontInfo(fallback.Canvas().Font().QtFont()).family();
    EXPECT_FALSE(used.isEmpty());
    EXPECT_EQ(run.Err, "calendarx: font 'No Such \"Family\"' is not installed; using " +
                           used.toStdString() + "\n");
    EXPECT_NE(run.Out.find(", \"Font\": \"" + used.toStdString() + "\"}\n"), std::string::npos)
        << run.Out;
    EXPECT_GT(fallback.CharWidth(), 0);
    EXPECT_GT(fallback.CharHeight(), 0);
}

// A font without kanji would have its heads drawn in another font, out of the cells: said.
TEST(Export, FontWithoutTheCalendarsCharactersIsWarnedOf) {
    QString latin;
    for (const QString& family : QFontDatabase::families())
        if (!QRawFont::fromFont(QFont(family)).supportsCharacter(QChar(u'日')) &&
            QRawFont::fromFont(QFont(family)).supportsCharacter(QChar(u'1')) &&
            QFontInfo(QFont(family)).family() == family) {
            latin = family;
            break;
        }
    if (latin.isEmpty()) GTEST_SKIP() << "every installed font has kanji";
    const TRunResult run = RunInProcess({"--font", latin, "--info"});
    EXPECT_EQ(run.Status, kExitOk);
    EXPECT_EQ(run.Err, "calendarx: font '" + latin.toStdString() +
                           "' has no 日月火水木金土; they are drawn in another font and may not "
                           "line up with the days\n");
    for (const char* family : {"IPAGothic", "MS Mincho", "ＭＳ Ｐゴシック"})
        EXPECT_EQ(RunInProcess({"--font", family, "--info"}).Err, "") << family;
}

TEST(Export, EveryRequestedValueIsInForceAfterwards) {
    // StartPoint 100 is above the 4 x 3 in force before; the window's order alone would drop it.
    const QStringList arguments = {"--start-year",     "-3",
                                   "--start-month",    "12",
                                   "--start-point",    "100",
                                   "--count",          "144",
                                   "--col-b",          "12",
                                   "--row-b",          "12",
                                   "--col-c",          "2",
                                   "--row-c",          "3",
                                   "--day-h",          "3",
                                   "--day-w",          "10",
                                   "--gap-h",          "0",
                                   "--gap-w",          "10",
                                   "--lines",          "--no-sunday-red",
                                   "--no-holiday-red", "--no-calendar-only",
                                   "--font-size",      "12"};
    const TCommandLine commandLine = ParseCommandLine(arguments);
    TCalendarX calendar;
    const TCalculation calculation = ApplyCommandLine(calendar, commandLine);
    for (const TWindowSetting& setting : WindowSettings) {
        SCOPED_TRACE(std::string(setting.Option));
        EXPECT_EQ(CalendarProperties[setting.Property].Get(calendar),
                  commandLine.Settings[setting.Property]);
    }
    EXPECT_EQ(calendar.StartPoint(), 100);
    EXPECT_EQ(calendar.CalendarLeft(), 10);
    EXPECT_EQ(calendar.CalendarTop(), 10);
    EXPECT_FALSE(calendar.CalendarEnabled());
    EXPECT_EQ(calendar.Canvas().Font().Height(), -12);
    EXPECT_EQ(calculation.Count, 144);
    EXPECT_EQ(calendar.RCount(), 144);
    // Without CalendarOnly the pages go over the blank picture the window's calendar starts with.
    EXPECT_EQ(calendar.Picture().Width(), 105);
    EXPECT_EQ(calendar.Picture().Height(), 105);
}

TEST(Export, TextIsTheEnginesSheetInBothEncodings) {
    QTemporaryDir dir;
    const QString utf8 = dir.filePath("sheet.txt");
    const QString cp932 = dir.filePath("sheet-932.txt");
    ASSERT_EQ(RunInProcess(With(kLayout, {"--text", utf8})).Status, kExitOk);
    ASSERT_EQ(RunInProcess(With(kLayout, {"--text", cp932, "--text-encoding", "cp932"})).Status,
              kExitOk);

    TCalendarX reference;
    SetUpByHand(reference);
    const TStringList& sheet = reference.SheetLines();
    ASSERT_GT(sheet.Count(), 0);
    QByteArray expected;
    for (const std::string& line : sheet.Lines())
        expected += SjisToUnicode(line).toUtf8() + "\n";
    EXPECT_EQ(ReadFile(utf8), expected);
    EXPECT_EQ(ReadFile(cp932).toStdString(), sheet.Text());
}

TEST(Export, TextToStandardOutputAsTheTextBoxShowsIt) {
    const TRunResult run = RunInProcess({"--text", "-", "--count", "1", "--start-year", "2025"});
    ASSERT_EQ(run.Status, kExitOk) << run.Err;
    // The sheet of the default page grid, 40 lines of 75 bytes, each ended by LF; one month.
    QStringList lines = QString::fromStdString(run.Out).split('\n');
    ASSERT_EQ(lines.size(), 41);
    EXPECT_EQ(lines.takeLast(), "");
    for (const QString& line : lines)
        EXPECT_EQ(UnicodeToSjis(line).size(), 75u) << line.toStdString();
    EXPECT_EQ(lines[1].trimmed(), "2025");
    EXPECT_EQ(lines[3].trimmed(), "1");
    EXPECT_TRUE(lines[4].startsWith("    日 月 火 水 木 金 土 ")) << lines[4].toStdString();
    EXPECT_EQ(lines[5].trimmed(), "1  2  3  4");
    EXPECT_EQ(run.Out.find('\r'), std::string::npos);
}

TEST(Export, PngIsThePicture) {
    QTemporaryDir dir;
    const QString png = dir.filePath("calendar.png");
    TCalendarX calendar;
    ASSERT_EQ(RunInProcess(With(kLayout, {"--png", png}), calendar).Status, kExitOk);

    QImage written;
    ASSERT_TRUE(written.load(png, "PNG"));
    EXPECT_EQ(written.width(), calendar.PictureSize().cx);
    EXPECT_EQ(written.height(), calendar.PictureSize().cy);
    EXPECT_EQ(written.width(), 10 + calendar.SheetWidth());
    EXPECT_EQ(written.height(), 10 + calendar.SheetHeight());

    TCalendarX reference;
    SetUpByHand(reference);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
              reference.Picture().AsBitmap()->Image().convertToFormat(QImage::Format_RGB32));
}

// Every failure: exit 1, one line naming the cause, the existing target as it was, and nothing
// else in its folder.
TEST(Export, FailedExportWritesNothing) {
    QTemporaryDir dir;
    const QString text = dir.filePath("sheet.txt");
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QByteArray old = "old contents\n";

    const QStringList tooLarge = {"--day-w", "10", "--day-h", "10", "--gap-h", "10",
                                  "--gap-w", "10", "--col-b", "12", "--row-b", "12",
                                  "--col-c", "12", "--row-c", "12", "--count", "144"};
    struct Case {
        const char* name;
        QStringList arguments;
        std::string cause;
    };
    const Case cases[] = {
        {"png into a missing folder", {"--png", dir.filePath("missing/x.png")}, "missing/x.png"},
        {"png onto a folder", {"--png", folder}, "folder"},
        {"picture too large", tooLarge, "The picture is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(text, old);
        TCalendarX calendar;
        const TRunResult run =
            RunInProcess(With(c.arguments, {"--text", text, "--info"}), calendar);
        EXPECT_EQ(run.Status, kExitFailure);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_EQ(run.Err.rfind("calendarx: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(c.cause), std::string::npos) << run.Err;
        EXPECT_EQ(ReadFile(text), old);
        EXPECT_EQ(Entries(dir.path()), QStringList({"folder", "sheet.txt"}));
        EXPECT_EQ(Entries(folder), QStringList());
        if (c.arguments == tooLarge) {
            // The sheet picture is refused, by its size with CalendarLeft and CalendarTop: at
            // 8 x 16 cells 10 + 94160 by 10 + 170080.
            EXPECT_NE(run.Err.find("94170 x 170090"), std::string::npos) << run.Err;
        }
    }
}

// However the two names are spelled, one file is refused before anything is drawn or written.
TEST(Export, TwoExportsIntoOneFileAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString file = dir.filePath("x");
    WriteFile(dir.filePath("existing"), "old\n");
    ASSERT_TRUE(QFile::link(dir.filePath("existing"), dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("new"), dir.filePath("dangling")));
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("existing")).constData(),
                     QFile::encodeName(dir.filePath("hard")).constData()),
              0);
    const QStringList before = Entries(dir.path());

    const std::pair<QString, QString> cases[] = {
        {file, file},
        {file, dir.path() + "/./x"},
        {file, dir.path() + "/sub/../x"},
        {dir.filePath("missing/x"), dir.filePath("missing/../missing/x")},
        {dir.filePath("existing"), dir.filePath("link")},
        {dir.filePath("existing"), dir.filePath("hard")},
        {dir.filePath("new"), dir.filePath("dangling")},
    };
    for (const auto& [text, png] : cases) {
        SCOPED_TRACE(text.toStdString() + " and " + png.toStdString());
        const TRunResult run = RunInProcess({"--text", text, "--png", png});
        EXPECT_EQ(run.Status, kExitUsage);
        EXPECT_EQ(run.Err, "calendarx: --text '" + text.toStdString() + "' and --png '" +
                               png.toStdString() + "' write to the same file; give each its own\n");
        EXPECT_EQ(Entries(dir.path()), before);
        EXPECT_EQ(ReadFile(dir.filePath("existing")), "old\n");
    }
    // Different files next to one another are fine.
    EXPECT_EQ(RunInProcess({"--text", dir.filePath("sub/x"), "--png", file}).Status, kExitOk);
}

// A symbolic link to a regular file: the file it names is replaced, the link stays a link.
TEST(Export, LinkToARegularFileKeepsTheLink) {
    QTemporaryDir dir;
    const QString real = dir.filePath("real.png");
    const QString link = dir.filePath("link.png");
    WriteFile(real, "old\n");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_EQ(RunInProcess({"--png", link}).Status, kExitOk);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(ReadFile(real).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList({"link.png", "real.png"}));
}

// The text export decodes the engine's Shift-JIS as the window shows it: every character of
// code page 932, single bytes and pairs, comes out the same from both converters.
TEST(Export, TextExportDecodesAsTheWindow) {
    const auto same = [](const std::string& bytes) {
        return SjisToUtf8(bytes) == SjisToUnicode(bytes).toStdString();
    };
    int characters = 0;
    for (int lead = 0x20; lead <= 0xFF; ++lead) {
        const std::string single(1, static_cast<char>(lead));
        EXPECT_TRUE(same(single)) << std::hex << lead;
        const bool leads = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        for (int trail = 0x40; leads && trail <= 0xFC; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            EXPECT_TRUE(same(pair)) << std::hex << lead << " " << trail;
            characters += SjisToUnicode(pair).size() == 1 ? 1 : 0;
        }
    }
    EXPECT_GT(characters, 7000); // JIS X 0208 and the NEC and IBM extensions
    EXPECT_EQ(SjisToUtf8("\x93\xfa \x8c\x8e"), "日 月");
}
