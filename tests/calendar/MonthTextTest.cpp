#include "MonthText.h"
#include "MonthRedraw.h"
#include "ShiftJis.h"
#include "TestCalendar.h"

#include <QFile>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Seven two-byte characters, each padded with spaces to the cell width in bytes: 7 * 3 = 21 here
// and 7 * 4 = 28 in kHeads4.
const std::string kHeads3 = "\x93\xFA \x8C\x8E \x89\xCE \x90\x85 \x96\xD8 \x8B\xE0 \x93\x79 ";
const std::string kHeads4 =
    "\x93\xFA  \x8C\x8E  \x89\xCE  \x90\x85  \x96\xD8  \x8B\xE0  \x93\x79  ";
// Unused week rows and the extra lines of taller rows are expected as 7 * DayW spaces, not as
// empty strings.
const std::string kBlank21(21, ' ');
const std::string kBlank28(28, ' ');

// The month's text in the sheet text of a redraw of it alone.
Lines Build(std::int32_t year, std::int32_t month, std::int32_t dayW, std::int32_t dayH) {
    // The sizes go in before the redraw the lines are taken from. A size outside the setters'
    // ranges (DayW 3 to 10, DayH 1 to 10) would be ignored, and the month drawn in the constructed
    // size.
    TestCalendar c;
    c.SetDayW(dayW);
    c.SetDayH(dayH);
    return RedrawMonth(c, year, month).Lines;
}

// A month text kept under tests/data/months, one UTF-8 line per month line.
Lines GoldenMonth(const std::string& name) {
    QFile file(QString(CALENDARX_TEST_DATA) + "/months/" + QString::fromStdString(name) + ".txt");
    if (!file.open(QIODevice::ReadOnly)) {
        // Records the failure and returns no lines, so the caller's comparison fails as well and
        // the remaining tests still run.
        ADD_FAILURE() << "no reference text " << file.fileName().toStdString();
        return {};
    }
    Lines lines;
    // The file is opened without text translation, so a carriage return would stay in the line and
    // break the comparison: reference files need bare line feeds. The conversion is needed because
    // month lines hold Shift-JIS bytes.
    for (const QByteArray& line : file.readAll().split('\n'))
        lines.push_back(UnicodeToSjis(QString::fromUtf8(line)));
    // A file ending in a line feed splits into one extra empty piece. Blank month lines consist of
    // spaces, so they are not mistaken for it.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

} // namespace

TEST(MonthText, January2025InThreeByteCells) {
    // 1 January 2025 is a Wednesday, so three empty cells of 3 bytes put the 1 at byte 9. The
    // title number starts at the same offset, in the middle cell. 3 + 31 = 34 cells fit in five
    // rows, which leaves the sixth blank.
    EXPECT_EQ(Build(2025, 1, 3, 1), (Lines{
                                        "         1           ",
                                        kHeads3,
                                        "         1  2  3  4  ",
                                        "5  6  7  8  9  10 11 ",
                                        "12 13 14 15 16 17 18 ",
                                        "19 20 21 22 23 24 25 ",
                                        "26 27 28 29 30 31    ",
                                        kBlank21,
                                    }));
}

TEST(MonthText, January2025InFourByteCellsTwoLinesAWeek) {
    // 2 + 6 * 2 = 14 lines: each week line is followed by one blank line, and the unused sixth row
    // adds the last two.
    EXPECT_EQ(Build(2025, 1, 4, 2), (Lines{
                                        "            1               ",
                                        kHeads4,
                                        "            1   2   3   4   ",
                                        kBlank28,
                                        "5   6   7   8   9   10  11  ",
                                        kBlank28,
                                        "12  13  14  15  16  17  18  ",
                                        kBlank28,
                                        "19  20  21  22  23  24  25  ",
                                        kBlank28,
                                        "26  27  28  29  30  31      ",
                                        kBlank28,
                                        kBlank28,
                                        kBlank28,
                                    }));
}

TEST(MonthText, MonthsThatFillFourToSixWeekRows) {
    // Empty cells before the 1st plus the days of the month decide the rows used. February 2026
    // needs 0 + 28 cells, exactly four rows; November 2025 needs 6 + 30 = 36, one more than five
    // rows hold. The text has eight lines in each case. 2100 is divisible by 100 but not by 400,
    // so its February ends at 28.
    const struct {
        const char* name;
        std::int32_t year, month;
        Lines lines;
    } cases[] = {
        {"February 2026: a Sunday, 28 days",
         2026,
         2,
         {
             "         2           ",
             kHeads3,
             "1  2  3  4  5  6  7  ",
             "8  9  10 11 12 13 14 ",
             "15 16 17 18 19 20 21 ",
             "22 23 24 25 26 27 28 ",
             kBlank21,
             kBlank21,
         }},
        {"November 2025: a Saturday, 30 days",
         2025,
         11,
         {
             "         11          ",
             kHeads3,
             "                  1  ",
             "2  3  4  5  6  7  8  ",
             "9  10 11 12 13 14 15 ",
             "16 17 18 19 20 21 22 ",
             "23 24 25 26 27 28 29 ",
             "30                   ",
         }},
        {"February 2024: leap year",
         2024,
         2,
         {
             "         2           ",
             kHeads3,
             "            1  2  3  ",
             "4  5  6  7  8  9  10 ",
             "11 12 13 14 15 16 17 ",
             "18 19 20 21 22 23 24 ",
             "25 26 27 28 29       ",
             kBlank21,
         }},
        {"February 2100: common year",
         2100,
         2,
         {
             "         2           ",
             kHeads3,
             "   1  2  3  4  5  6  ",
             "7  8  9  10 11 12 13 ",
             "14 15 16 17 18 19 20 ",
             "21 22 23 24 25 26 27 ",
             "28                   ",
             kBlank21,
         }},
        {"December 2024: two-digit title",
         2024,
         12,
         {
             "         12          ",
             kHeads3,
             "1  2  3  4  5  6  7  ",
             "8  9  10 11 12 13 14 ",
             "15 16 17 18 19 20 21 ",
             "22 23 24 25 26 27 28 ",
             "29 30 31             ",
             kBlank21,
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Build(k.year, k.month, 3, 1), k.lines);
    }
}

TEST(MonthText, TenLinesAWeekLeaveNineBlankLinesAfterEveryRowLine) {
    const Lines lines = Build(2025, 1, 3, 10);
    // Stops the test on a wrong size, because the loops below index up to 2 + 10 * 5 + 9 = 61.
    ASSERT_EQ(lines.size(), 62u);
    const Lines rows = {"         1  2  3  4  ", "5  6  7  8  9  10 11 ", "12 13 14 15 16 17 18 ",
                        "19 20 21 22 23 24 25 ", "26 27 28 29 30 31    ", kBlank21};
    EXPECT_EQ(lines[0], "         1           ");
    EXPECT_EQ(lines[1], kHeads3);
    for (std::size_t week = 0; week < 6; ++week) {
        EXPECT_EQ(lines[2 + 10 * week], rows[week]) << "week row " << week + 1;
        for (std::size_t i = 1; i < 10; ++i)
            EXPECT_EQ(lines[2 + 10 * week + i], kBlank21) << "week row " << week + 1;
    }
}

TEST(MonthText, EveryCellSizeAndRowHeightGivesFullWidthLines) {
    const std::int32_t months[][2] = {{2025, 1},  {2026, 2}, {2025, 11}, {2024, 2},
                                      {2024, 12}, {0, 2},    {-1, 10}};
    // Rules and sizes are passed as arguments here, so no component is drawn. One list is refilled
    // for 8 * 10 * 7 = 560 texts, from 8 lines of 21 bytes up to 62 lines of 70.
    TGregorianRules dates;
    TStringList text;
    for (std::int32_t dayW = 3; dayW <= 10; ++dayW)
        for (std::int32_t dayH = 1; dayH <= 10; ++dayH) {
            for (const auto& m : months) {
                SCOPED_TRACE(testing::Message()
                             << m[0] << "-" << m[1] << " DayW " << dayW << " DayH " << dayH);
                BuildMonthLines(dates, m[0], m[1], dayW, dayH, text);
                const Lines& lines = text.Lines();
                ASSERT_EQ(lines.size(), static_cast<std::size_t>(6 * dayH + 2));
                for (const std::string& line : lines)
                    ASSERT_EQ(line.size(), static_cast<std::size_t>(7 * dayW));
            }
        }
}

namespace {

// Whole month texts, kept as reference files: months that begin on every weekday, leap and
// common Februaries, years 0 and -1 and the far ends of the year range, in narrow and wide cells.
struct MonthTextCase {
    // Serves both as the reference file's name and as the test's name suffix, so it must be unique
    // and hold only letters, digits and underscores; a year of -1 has to be spelled out.
    const char* Name;
    std::int32_t Year, Month, DayW, DayH;
};

class MonthTextReference : public ::testing::TestWithParam<MonthTextCase> {};

} // namespace

TEST_P(MonthTextReference, WholeText) {
    const MonthTextCase& k = GetParam();
    EXPECT_EQ(Build(k.Year, k.Month, k.DayW, k.DayH), GoldenMonth(k.Name));
}

// The last two cases sit at the ends of the std::int32_t range, where date arithmetic that steps
// one year further would overflow.
INSTANTIATE_TEST_SUITE_P(
    MonthText, MonthTextReference,
    ::testing::Values(MonthTextCase{"January2025_W3H1", 2025, 1, 3, 1},
                      MonthTextCase{"February2026_W3H1", 2026, 2, 3, 1},
                      MonthTextCase{"November2025_W3H1", 2025, 11, 3, 1},
                      MonthTextCase{"February2024_W3H1", 2024, 2, 3, 1},
                      MonthTextCase{"December2024_W3H1", 2024, 12, 3, 1},
                      MonthTextCase{"February0_W3H1", 0, 2, 3, 1},
                      MonthTextCase{"OctoberMinus1_W3H1", -1, 10, 3, 1},
                      MonthTextCase{"November2025_W10H10", 2025, 11, 10, 10},
                      MonthTextCase{"February2024_W7H2", 2024, 2, 7, 2},
                      MonthTextCase{"OctoberMinus1_W5H3", -1, 10, 5, 3},
                      // 1 December of the last year is a Sunday, 1 February of the first (a
                      // leap year) a Friday.
                      MonthTextCase{"DecemberOfTheLastYear_W3H1", INT32_MAX, 12, 3, 1},
                      MonthTextCase{"FebruaryOfTheFirstYear_W3H1", INT32_MIN, 2, 3, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MonthText, AMonthOutsideTheYearLeavesTheLinesAsTheyWere) {
    TGregorianRules dates;
    TStringList text;
    // Starting from an empty list shows that a refused month adds nothing; the loop below starts
    // from a filled one and shows that nothing is cleared either.
    BuildMonthLines(dates, 2025, 13, 3, 1, text);
    EXPECT_EQ(text.Count(), 0);
    BuildMonthLines(dates, 2025, 1, 3, 1, text);
    const Lines january = text.Lines();
    ASSERT_EQ(january.size(), 8u);
    for (std::int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
        BuildMonthLines(dates, 2025, month, 3, 1, text);
        EXPECT_EQ(text.Lines(), january) << month;
    }
}

TEST(MonthText, ReplacesTheWholeContent) {
    TGregorianRules dates;
    TStringList text;
    BuildMonthLines(dates, 2025, 1, 3, 10, text);
    ASSERT_EQ(text.Count(), 62);
    // Goes from 62 lines down to 8, so any line left over from the longer text would make the list
    // differ from the reference.
    BuildMonthLines(dates, 2026, 2, 3, 1, text);
    EXPECT_EQ(text.Lines(), GoldenMonth("February2026_W3H1"));
}
