#include "TestCalendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// 日 月 火 水 木 金 土 in Shift-JIS.
const char* const kHeads[7] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                               "\x96\xD8", "\x8B\xE0", "\x93\x79"};
const std::string kHeads3 = "\x93\xFA \x8C\x8E \x89\xCE \x90\x85 \x96\xD8 \x8B\xE0 \x93\x79 ";
const std::string kHeads4 =
    "\x93\xFA  \x8C\x8E  \x89\xCE  \x90\x85  \x96\xD8  \x8B\xE0  \x93\x79  ";
const std::string kBlank21(21, ' ');
const std::string kBlank28(28, ' ');

Lines Build(std::int32_t year, std::int32_t month, std::int32_t dayW, std::int32_t dayH) {
    TestCalendar c;
    c.SetDayW(dayW);
    c.SetDayH(dayH);
    c.CalcMetrics();
    c.BuildMonthText(year, month);
    return c.MonthLines().Lines();
}

// The month text written out cell by cell, for a month beginning on weekday `first` (1 = Sunday)
// and `length` days long.
Lines Expected(std::int32_t month, std::int32_t first, std::int32_t length, std::int32_t dayW,
               std::int32_t dayH) {
    const auto width = static_cast<std::size_t>(dayW);
    Lines lines;
    std::string title = std::string(3 * width, ' ') + std::to_string(month);
    title.resize(7 * width, ' ');
    lines.push_back(title);
    std::string heads;
    for (const char* head : kHeads)
        heads += std::string(head) + std::string(width - 2, ' ');
    lines.push_back(heads);
    for (std::int32_t week = 0; week < 6; ++week) {
        std::string row;
        for (std::int32_t k = 0; k < 7; ++k) {
            const std::int32_t d = 2 - first + 7 * week + k;
            std::string cell = d >= 1 && d <= length ? std::to_string(d) : std::string();
            cell.resize(width, ' ');
            row += cell;
        }
        lines.push_back(row);
        for (std::int32_t i = 1; i < dayH; ++i)
            lines.push_back(std::string(7 * width, ' '));
    }
    return lines;
}

} // namespace

TEST(MonthText, January2025InThreeByteCells) {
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
    const struct {
        std::int32_t year, month, first, length;
    } months[] = {{2025, 1, 4, 31},  {2026, 2, 1, 28}, {2025, 11, 7, 30}, {2024, 2, 5, 29},
                  {2024, 12, 1, 31}, {0, 2, 3, 29},    {-1, 10, 6, 31}};
    for (std::int32_t dayW = 3; dayW <= 10; ++dayW)
        for (std::int32_t dayH = 1; dayH <= 10; ++dayH) {
            TestCalendar c;
            c.SetDayW(dayW);
            c.SetDayH(dayH);
            c.CalcMetrics();
            for (const auto& m : months) {
                SCOPED_TRACE(testing::Message()
                             << m.year << "-" << m.month << " DayW " << dayW << " DayH " << dayH);
                c.BuildMonthText(m.year, m.month);
                const Lines& lines = c.MonthLines().Lines();
                ASSERT_EQ(lines.size(), static_cast<std::size_t>(6 * dayH + 2));
                for (const std::string& line : lines)
                    ASSERT_EQ(line.size(), static_cast<std::size_t>(c.MonthCols()));
                EXPECT_EQ(lines, Expected(m.month, m.first, m.length, dayW, dayH));
            }
        }
}

TEST(MonthText, FarYears) {
    // 1 December of INT32_MAX is a Sunday, 1 February of INT32_MIN (a leap year) a Friday.
    EXPECT_EQ(Build(INT32_MAX, 12, 3, 1), Expected(12, 1, 31, 3, 1));
    EXPECT_EQ(Build(INT32_MIN, 2, 3, 1), Expected(2, 6, 29, 3, 1));
}

TEST(MonthText, AMonthOutsideTheYearLeavesTheLinesAsTheyWere) {
    TestCalendar c;
    c.SetDayW(3);
    c.CalcMetrics();
    c.BuildMonthText(2025, 13);
    EXPECT_EQ(c.MonthLines().Count(), 0);
    c.BuildMonthText(2025, 1);
    const Lines january = c.MonthLines().Lines();
    ASSERT_EQ(january.size(), 8u);
    for (std::int32_t month : {0, 13, -1, INT32_MIN, INT32_MAX}) {
        c.BuildMonthText(2025, month);
        EXPECT_EQ(c.MonthLines().Lines(), january) << month;
    }
}

TEST(MonthText, ReplacesTheWholeContent) {
    TestCalendar c;
    c.SetDayW(3);
    c.SetDayH(10);
    c.CalcMetrics();
    c.BuildMonthText(2025, 1);
    ASSERT_EQ(c.MonthLines().Count(), 62);
    c.SetDayH(1);
    c.CalcMetrics();
    c.BuildMonthText(2026, 2);
    EXPECT_EQ(c.MonthLines().Lines(), Expected(2, 1, 28, 3, 1));
}
