// --list-almanac and --years: the list as text and JSON, in the program without Qt and through
// the calendar alike, the years of lists, and the command lines refused before anything is
// written.
#include "AppRun.h"
#include "TextExport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Takes the padding off a line's end so that the expectations needn't spell it out. A line of
// blanks alone becomes empty, since npos + 1 is 0.
std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Only text closed by a line feed counts as a line: "a\nb" gives just "a". The line counts checked
// below therefore also show that the last line is ended. The CR of a CR LF stays on its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(AlmanacList, JsonHasOneObjectADayOfTheMonthsLaidOut) {
    const TRunResult json = RunInProcess({"--list-almanac", "--json", "2027", "--count", "2"});
    EXPECT_EQ(json.Status, 0);
    EXPECT_EQ(json.Err, "");
    const std::vector<std::string> lines = Lines(json.Out);
    // 31 days of January, 28 of February and the two brackets. It has to be an ASSERT, because the
    // lines are indexed up to 59 below.
    ASSERT_EQ(lines.size(), 31u + 28 + 2);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines[1], "{\"date\":\"2027-01-01\",\"lunar\":{\"year\":2026,\"month\":11,\"day\":24,"
                        "\"leap\":false},\"rokuyo\":\"仏滅\",\"kanshi\":\"庚辰\",\"sekki\":null,"
                        "\"zassetsu\":[],\"moon\":null},");
    // Day 31 + 28 = 59 is the last object, and it alone goes without the comma that JSON forbids
    // before the closing bracket.
    EXPECT_EQ(lines[59], "{\"date\":\"2027-02-28\",\"lunar\":{\"year\":2027,\"month\":1,\"day\":22,"
                         "\"leap\":false},\"rokuyo\":\"仏滅\",\"kanshi\":\"戊寅\",\"sekki\":null,"
                         "\"zassetsu\":[],\"moon\":\"下弦\"}");
    EXPECT_EQ(lines.back(), "]");
    // 立春 with the day before it 節分, and the new moon of 旧1月1日.
    EXPECT_NE(json.Out.find("\"date\":\"2027-02-03\",\"lunar\":{\"year\":2026,\"month\":12,"
                            "\"day\":27,\"leap\":false},\"rokuyo\":\"友引\",\"kanshi\":\"癸丑\","
                            "\"sekki\":null,\"zassetsu\":[\"節分\"],\"moon\":null}"),
              std::string::npos);
    EXPECT_NE(json.Out.find("{\"date\":\"2027-02-04\",\"lunar\":{\"year\":2026,\"month\":12,"
                            "\"day\":28,\"leap\":false},\"rokuyo\":\"先負\",\"kanshi\":\"甲寅\","
                            "\"sekki\":\"立春\",\"zassetsu\":[],\"moon\":null}"),
              std::string::npos);
    // The lunar year turns here and not on 1 January: the days before still carry 2026, month 12.
    EXPECT_NE(json.Out.find("{\"date\":\"2027-02-07\",\"lunar\":{\"year\":2027,\"month\":1,"
                            "\"day\":1,\"leap\":false},\"rokuyo\":\"先勝\""),
              std::string::npos);

    // Before the lunisolar years: no lunar date and no rokuyo; the Sun still.
    const TRunResult before =
        RunInProcess({"--list-almanac", "--json", "12", "1872", "--count", "1"});
    EXPECT_NE(before.Out.find("{\"date\":\"1872-12-01\",\"lunar\":null,\"rokuyo\":null,"),
              std::string::npos);
    EXPECT_NE(before.Out.find("\"sekki\":\"冬至\""), std::string::npos);
    // The find above proves only the first day's null; that no lunar object turns up anywhere
    // covers the other days of the month.
    EXPECT_EQ(before.Out.find("\"lunar\":{"), std::string::npos);
}

// Fields are parted by tabs, and a day without a solar term or a moon phase has a shorter line
// rather than an empty field: the 23rd ends after its kanshi. With no brackets around the list,
// the day's line is its number less one.
TEST(AlmanacList, TextHasTheFieldsEachDayHas) {
    const TRunResult text = RunInProcess({"--list-almanac", "12", "2033", "--count", "1"});
    EXPECT_EQ(text.Status, 0);
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[20], "2033-12-21\t旧2033-11-30\t仏滅\t丙午\t冬至");
    EXPECT_EQ(lines[21], "2033-12-22\t旧2033-閏11-01\t大安\t丁未\t新月");
    EXPECT_EQ(lines[22], "2033-12-23\t旧2033-閏11-02\t赤口\t戊申");

    const TRunResult sjis =
        RunInProcess({"--list-almanac", "--text-encoding", "cp932", "1", "2027", "--count", "1"});
    // 旧 in Shift-JIS, and lines ending in CR LF.
    EXPECT_EQ(sjis.Out.substr(0, 13), "2027-01-01\t\x8B\x8C");
    EXPECT_EQ(sjis.Out.substr(sjis.Out.size() - 2), "\r\n");
}

TEST(AlmanacList, TheProgramWritesItWithoutQtAsTheCalendarDoes) {
    const QStringList arguments = {"--list-almanac", "--json", "--years", "2033-2034"};
    // Checked first, for otherwise the comparison below could set the calendar's path against
    // itself.
    EXPECT_TRUE(RunsWithoutQt(ParseCommandLine(arguments)));
    const TRunResult program = RunProgram(arguments, QDir::currentPath());
    EXPECT_EQ(program.Status, 0);
    EXPECT_EQ(program.Out, RunInProcess(arguments).Out);
    // Neither 2033 nor 2034 is a leap year, so 730 objects stand between the two brackets.
    EXPECT_EQ(Lines(program.Out).size(), 365u * 2 + 2);
}

TEST(AlmanacList, YearsListEveryMonthOfThem) {
    EXPECT_EQ(RunInProcess({"--list-holidays", "--years", "2019-2020"}).Out,
              RunInProcess({"--list-holidays", "2019", "--count", "12"}).Out +
                  RunInProcess({"--list-holidays", "2020", "--count", "12"}).Out);
    // A single year stands for the range from that year to itself, twelve months from January on.
    EXPECT_EQ(RunInProcess({"--list-almanac", "--years", "2024"}).Out,
              RunInProcess({"--list-almanac", "2024", "--count", "12"}).Out);
    // The widest range taken: 0 to 9999 is exactly 10000 years, while 0-10000, with 10001, is
    // among the refusals below. The value may also be attached with an equals sign.
    const TCommandLine c = ParseCommandLine(QStringList{"--list-almanac", "--years=0-9999"});
    EXPECT_EQ(c.ListYears, (std::pair<std::int32_t, std::int32_t>{0, 9999}));
}

TEST(AlmanacList, RefusedCommandLinesWriteNothing) {
    // The ranges fail for different reasons but share one message: a range running backwards, one
    // year too many, an end left open, and a year one above the largest 32-bit integer.
    const std::pair<QStringList, const char*> refused[] = {
        {{"--list-almanac", "--png", "a.png"}, "--list-almanac cannot be combined with --png"},
        {{"--list-almanac", "--text", "-"}, "--list-almanac cannot be combined with --text"},
        {{"--list-almanac", "--list-holidays"},
         "--list-almanac cannot be combined with --list-holidays"},
        {{"--list-almanac", "--info"}, "--list-almanac cannot be combined with --info"},
        {{"--list-almanac", "--pdf", "a.pdf"}, "--list-almanac cannot be combined with --pdf"},
        {{"--years", "2020"}, "--years has no effect without --list-holidays or --list-almanac"},
        {{"--list-almanac", "--years", "2200-1873"},
         "--years: '2200-1873' is not accepted (accepted: a year or FROM-TO, years from 0 to "
         "2147483647, at most 10000 of them)"},
        {{"--list-almanac", "--years", "0-10000"},
         "--years: '0-10000' is not accepted (accepted: a year or FROM-TO, years from 0 to "
         "2147483647, at most 10000 of them)"},
        {{"--list-almanac", "--years", "1873-"},
         "--years: '1873-' is not accepted (accepted: a year or FROM-TO, years from 0 to "
         "2147483647, at most 10000 of them)"},
        {{"--list-almanac", "--years", "2147483648"},
         "--years: '2147483648' is not accepted (accepted: a year or FROM-TO, years from 0 to "
         "2147483647, at most 10000 of them)"},
        {{"--list-almanac=1"}, "--list-almanac takes no value"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // The message is checked twice, from the parser directly and then from the program, which
        // must put its own name before it, end with status 2 and leave standard output empty.
        EXPECT_EQ(Refusal(arguments), message);
        const TRunResult run = RunProgram(arguments, QDir::tempPath());
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, std::string("calendarx: ") + message + "\n");
    }
}

} // namespace

namespace {

TEST(AlmanacNotes, FieldsUnderTheNumbersInEitherPath) {
    const QStringList arguments = {
        "--text", "-",    "--day-h", "3", "--day-w", "6", "--notes=holiday,rokuyo",
        "1",      "2027", "--count", "1"};
    ASSERT_TRUE(RunsWithoutQt(ParseCommandLine(arguments)));
    const TRunResult program = RunProgram(arguments, QDir::tempPath());
    EXPECT_EQ(program.Status, 0);
    EXPECT_EQ(program.Out, RunInProcess(arguments).Out);
    const std::vector<std::string> lines = Lines(program.Out);
    // The lines are indexed up to 13 below, so a shorter text must end the test here.
    ASSERT_GT(lines.size(), 13u);
    // New Year's Day, a Friday: its name, then its rokuyo; Saturday the 2nd its rokuyo alone;
    // 成人の日 on the 11th wraps over both lines and leaves none for its rokuyo.
    EXPECT_EQ(Trimmed(lines[5]), "                                  1     2");
    EXPECT_EQ(Trimmed(lines[6]), "                                  元日  大安");
    EXPECT_EQ(Trimmed(lines[7]), "                                  仏滅");
    EXPECT_EQ(Trimmed(lines[12]), "    友引  成人  仏滅  大安  赤口  先勝  友引");
    EXPECT_EQ(Trimmed(lines[13]), "          の日");

    // Plain --notes stays the holidays' names; a field after it as the next argument.
    EXPECT_EQ(ParseCommandLine(QStringList{"--notes", "--day-h", "2"}).Style.Notes,
              TNoteFields::Holidays());
    // The fields come back in the order they were given, moon before lunar, and not in the order
    // the refusal message lists them.
    EXPECT_EQ(
        NoteFieldsName(
            ParseCommandLine(QStringList{"--notes", "moon,lunar", "--day-h", "2"}).Style.Notes),
        "moon,lunar");
}

TEST(AlmanacNotes, YearKanshiAfterTheYearTitle) {
    // --year-kanshi takes no value, so the 2027 behind it is still the YEAR operand.
    const TRunResult plain = RunInProcess({"--text", "-", "--year-kanshi", "2027", "--count", "1"});
    EXPECT_EQ(Trimmed(Lines(plain.Out)[1]), "                                2027 丁未");
    const TRunResult era = RunInProcess({"--text", "-", "--year-kanshi", "--year-title", "both",
                                         "--row-b", "1", "--col-b", "1", "2027", "--count", "1"});
    EXPECT_EQ(Trimmed(Lines(era.Out)[1]), "     2027 令和9年 丁未");
    // The option alone must mark the style as given, though no other style option is there.
    EXPECT_TRUE(ParseCommandLine(QStringList{"--year-kanshi"}).StyleGiven);
}

TEST(AlmanacNotes, UnknownFieldsAreRefused) {
    // An attached but empty value is a list with nothing in it and is refused, unlike --notes by
    // itself. The last case names a good field but keeps the default DayH of 1, where the number
    // takes up the only line.
    const std::pair<QStringList, const char*> refused[] = {
        {{"--notes=holiday,weather", "--day-h", "3"},
         "--notes: 'holiday,weather' is not accepted (accepted: a list of holiday, rokuyo, "
         "lunar, sekki, zassetsu, moon)"},
        {{"--notes=", "--day-h", "3"},
         "--notes: '' is not accepted (accepted: a list of holiday, rokuyo, lunar, sekki, "
         "zassetsu, moon)"},
        {{"--notes", "rokuyo"},
         "--notes: no room for names below the day's number with DayH 1 (give --day-h 2 or "
         "more)"},
    };
    for (const auto& [arguments, message] : refused) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        EXPECT_EQ(Refusal(arguments), message);
        // The list is copied because the table's entry is const. The added --text asks the program
        // for an export, so an empty output shows that the refusal came before any writing.
        const TRunResult run = RunProgram(QStringList(arguments) << "--text"
                                                                 << "-",
                                          QDir::tempPath());
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err, std::string("calendarx: ") + message + "\n");
    }
}

} // namespace
