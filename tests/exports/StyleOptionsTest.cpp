// The look's options: parsing (colours over --style in any order, --today's optional date),
// refusals, and the look in the text of either path and in the picture.
#include "AppRun.h"

#include <QImage>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Checks the look's options at three depths. ParseCommandLine is called directly and its fields
// compared, Refusal supplies the exact message for bad arguments, and RunProgram or RunInProcess
// carries out whole runs whose text or PNG is examined. The tests share no state: those that call
// RunProgram make their own temporary directory and check the exit status before reading any
// output.
TEST(StyleOptions, ParsingAndColoursOverTheStyle) {
    const TCommandLine plain = ParseCommandLine(QStringList{"--text", "-"});
    EXPECT_TRUE(plain.Style.IsDefault());
    EXPECT_FALSE(plain.StyleGiven);

    // --saturday-color stands before --style here, so its green survives only if the style's
    // colours never overwrite one given explicitly. Sunday and holidays are not given, so they
    // take the style's red. "Green" and "Monday" also show that capitals are accepted in values.
    const TCommandLine c = ParseCommandLine(
        QStringList{"--saturday-color", "Green", "--style", "japanese", "--ink", "#123456",
                    "--week-start", "Monday", "--year-title", "both", "--month-title", "kanji",
                    "--notes", "--day-h", "2", "--today=2027-05-03", "--png", "a.png"});
    EXPECT_TRUE(c.StyleGiven);
    EXPECT_EQ(c.Style.SaturdayColor, TColor{0x008000}); // given, before --style
    EXPECT_EQ(c.Style.SundayColor, clRed);
    EXPECT_EQ(c.Style.HolidayColor, clRed);
    // The digits of #RRGGBB keep their order in TColor: #123456 becomes 0x123456, with red and
    // blue not swapped.
    EXPECT_EQ(c.Style.Ink, TColor{0x123456});
    EXPECT_FALSE(c.Style.DaysColor);
    EXPECT_EQ(c.Style.WeekStart, TWeekStart::Monday);
    EXPECT_EQ(c.Style.YearTitle, TYearTitle::Both);
    EXPECT_EQ(c.Style.MonthTitle, TMonthTitle::Kanji);
    // --notes stands without a value and gives the holidays. It needs the --day-h 2 above, because
    // with DayH 1 it is refused.
    EXPECT_EQ(c.Style.Notes, TNoteFields::Holidays());
    // The extra parentheses keep the preprocessor from splitting the braced date at its commas
    // into several macro arguments.
    EXPECT_EQ(c.Style.Today, (TCivilDate{2027, 5, 3}));

    // A date after --today is its value; digits alone stay the year operand.
    EXPECT_EQ(ParseCommandLine(QStringList{"--today", "2024-02-29", "--png", "a.png"}).Style.Today,
              (TCivilDate{2024, 2, 29}));
    // "2030" is not in date form, so it becomes the start year and --today falls back to the
    // current local date.
    const TCommandLine year = ParseCommandLine(QStringList{"--today", "2030", "--png", "a.png"});
    EXPECT_EQ(year.Settings[cpStartYear], 2030);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 3 May 2027 is stored as 127 and 4 and needs
    // both corrections.
    EXPECT_EQ(year.Style.Today,
              (TCivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}));
}

TEST(StyleOptions, RefusalsSayWhatWasWrong) {
    // Messages are compared whole, so a change of wording or of an accepted list must be made here
    // too. 2027 is not a leap year, which makes 29 February a refused date, while 2024-02-29
    // parses in the test above. In the last row --text is not taken as the date: --today stands
    // alone and is refused for want of a picture output.
    const std::pair<QStringList, const char*> refused[] = {
        {{"--sunday-color", "reddish"},
         "--sunday-color: 'reddish' is not accepted (accepted: a colour name such as navy, or "
         "#RRGGBB)"},
        {{"--ink", "#12345"},
         "--ink: '#12345' is not accepted (accepted: a colour name such as navy, or #RRGGBB)"},
        {{"--style", "western"}, "--style: 'western' is not accepted (accepted: plain, japanese)"},
        {{"--week-start", "saturday"},
         "--week-start: 'saturday' is not accepted (accepted: sunday, monday)"},
        {{"--year-title", "kanji"},
         "--year-title: 'kanji' is not accepted (accepted: plain, era, both)"},
        {{"--month-title", "era"}, "--month-title: 'era' is not accepted (accepted: plain, kanji)"},
        {{"--notes"},
         "--notes: no room for names below the day's number with DayH 1 (give --day-h 2 or "
         "more)"},
        {{"--today", "2027-02-29", "--png", "a.png"},
         "--today: '2027-02-29' is not accepted (accepted: a date YYYY-MM-DD)"},
        {{"--today=tomorrow", "--png", "a.png"},
         "--today: 'tomorrow' is not accepted (accepted: a date YYYY-MM-DD)"},
        {{"--today", "--text", "-"}, "--today has no effect without --png, --pdf or --svg"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(Refusal(arguments), message);
    }
}

// The program's text export alone runs without Qt; with a picture the Qt part writes the text.
// Both follow the look.
TEST(StyleOptions, TextOfEitherPathFollowsTheLook) {
    QTemporaryDir dir;
    // The 2 belongs to --count; 4 and 2019 are the month and year operands. April and May 2019 lie
    // on either side of the era change of 1 May, so the title must name both eras.
    const QStringList look{"--week-start",
                           "monday",
                           "--year-title",
                           "era",
                           "--month-title",
                           "kanji",
                           "--count",
                           "2",
                           "4",
                           "2019"};
    const TRunResult alone = RunProgram(QStringList{"--text", "-"} + look, dir.path());
    ASSERT_EQ(alone.Status, 0) << alone.Err;
    EXPECT_NE(alone.Out.find("平成31年/令和元年"), std::string::npos) << alone.Out;
    EXPECT_NE(alone.Out.find("4月"), std::string::npos);
    // The weekday row starts on Monday, and the second 月 火 begins the header of May beside it.
    EXPECT_NE(alone.Out.find("    月 火 水 木 金 土 日   月 火"), std::string::npos);
    // 1 April 2019 is a Monday: the first column.
    EXPECT_NE(alone.Out.find("\n    1  2  3  4  5  6  7 "), std::string::npos) << alone.Out;

    const TRunResult withPicture =
        RunProgram(QStringList{"--text", "-", "--png", dir.filePath("a.png")} + look, dir.path());
    ASSERT_EQ(withPicture.Status, 0) << withPicture.Err;
    EXPECT_EQ(withPicture.Err, ""); // Qt takes none of the program's options (--style)
    // Comparing the whole output makes spacing and line ends count as well, not just the strings
    // searched for above.
    EXPECT_EQ(withPicture.Out, alone.Out);

    // 元日 is the holiday on 1 January, so it appears only if the single month drawn is January.
    const TRunResult notes = RunInProcess({"--text", "-", "--notes", "--day-h", "2", "--day-w", "5",
                                           "--count", "1", "--start-year", "2027"});
    EXPECT_NE(notes.Out.find("元日"), std::string::npos) << notes.Out;
}

// The page title names the eras of the months on the page: both only where they span the change.
TEST(StyleOptions, PageTitleNamesTheErasOnThePage) {
    // The rows sit around the changes of 30 July 1912, 25 December 1926, 8 January 1989 and 1 May
    // 2019. A change inside a month gives that month both eras, as in January 1989; the 2019
    // change falls on a first day, so April and May each have one. The last row, without
    // --year-title, expects the bare year.
    const struct {
        QStringList arguments;
        const char* title;
    } cases[] = {
        {{"--year-title", "era", "--count", "12", "6", "2019"}, "令和元年"},
        {{"--year-title", "era", "--count", "1", "6", "2019"}, "令和元年"},
        {{"--year-title", "era", "--count", "1", "5", "2019"}, "令和元年"},
        {{"--year-title", "era", "--count", "1", "4", "2019"}, "平成31年"},
        {{"--year-title", "era", "--count", "3", "4", "2019"}, "平成31年/令和元年"},
        {{"--year-title", "era", "--count", "12", "12", "2018"}, "平成30年"},
        {{"--year-title", "era", "--count", "1", "2", "1989"}, "平成元年"},
        {{"--year-title", "era", "--count", "1", "1", "1989"}, "昭和64年/平成元年"},
        {{"--year-title", "era", "--count", "1", "8", "1912"}, "大正元年"},
        {{"--year-title", "era", "--count", "1", "7", "1912"}, "明治45年/大正元年"},
        {{"--year-title", "era", "--count", "1", "1", "1926"}, "大正15年"},
        {{"--year-title", "era", "--count", "1", "12", "1926"}, "大正15年/昭和元年"},
        {{"--year-title", "both", "--count", "1", "6", "2019"}, "2019 令和元年"},
        {{"--year-title", "both", "2019"}, "2019 平成31年/令和元年"},
        {{"--count", "1", "6", "2019"}, "2019"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRunResult run = RunProgram(QStringList{"--text", "-"} + c.arguments, dir.path());
        ASSERT_EQ(run.Status, 0) << run.Err;
        const QStringList lines = QString::fromStdString(run.Out).split('\n');
        // Guards the index below: the title is expected on the second line of output.
        ASSERT_GT(lines.size(), 1);
        EXPECT_EQ(lines[1].trimmed().toStdString(), c.title);
    }
}

TEST(StyleOptions, ColoursReachThePicture) {
    QTemporaryDir dir;
    const QString png = dir.filePath("a.png");
    const TRunResult run = RunProgram({"--style", "japanese", "--saturday-color", "#00FF00",
                                       "--count", "1", "--start-year", "2027", "--png", png},
                                      dir.path());
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    // Only exact matches count, so blended pixels at the edges of glyphs do not; one pure pixel of
    // each colour is enough. Green comes from the explicit option and red from the japanese style,
    // which shows both reach the drawing.
    bool green = false, red = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            green |= pixel == qRgb(0, 255, 0);
            red |= pixel == qRgb(255, 0, 0);
        }
    EXPECT_TRUE(green);
    EXPECT_TRUE(red);
}

} // namespace
