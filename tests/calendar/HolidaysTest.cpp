// The holiday pass: which day numbers of a month picture are red, for the built-in rules, the
// equinox table, substitute days and days between two holidays.
#include "ImageCompare.h"
#include "MonthRedraw.h"
#include "TestCalendar.h"
#include "UserDays.h"

#include <QDate>
#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using Days = std::set<int>;

std::string Show(const Days& days) {
    std::string s = "{";
    for (int d : days)
        s += (s.size() > 1 ? " " : "") + std::to_string(d);
    return s + "}";
}

struct Layout {
    const char* family;
    int pixels;
    int dayW, dayH;
};

const Layout kLayouts[] = {
    {"IPAGothic", 16, 3, 1},
    {"IPAPGothic", 16, 5, 3}, // proportional digits: red must cover the black ones exactly
    {"IPAGothic", 16, 10, 2},
};

void Use(TestCalendar& cal, const Layout& layout) {
    cal.Canvas().Font().Assign(MakeFont(layout.family, layout.pixels));
    cal.SetDayW(layout.dayW);
    cal.SetDayH(layout.dayH);
}

// The cell of a day: the text width of its DayW bytes in the row line of its week row.
QRect DayCell(TestCalendar& cal, const TRedrawnMonth& shot, int year, int month, int day) {
    TCanvas& canvas = cal.Canvas();
    const auto w = static_cast<std::size_t>(cal.DayW());
    const int index = day + QDate(year, month, 1).dayOfWeek() % 7 - 1;
    const int line = 2 + cal.DayH() * (index / 7);
    const auto column = static_cast<std::size_t>(index % 7);
    const std::string& text = shot.Lines[static_cast<std::size_t>(line)];
    const int x0 = 3 + canvas.TextWidth(text.substr(0, w * column));
    const int x1 = 3 + canvas.TextWidth(text.substr(0, w * (column + 1)));
    return {x0, 1 + line * cal.CharHeight(), x1 - x0, cal.CharHeight()};
}

// Redraws one month and answers the days whose cell holds red pixels. Red cells must hold no
// dark pixel (the red digits replace the black ones), and the title and head lines no red.
Days RedDays(TestCalendar& cal, int year, int month) {
    const TRedrawnMonth shot = RedrawMonth(cal, year, month);
    const QImage& image = shot.Picture;
    Days red;
    for (int day = 1; day <= QDate(year, month, 1).daysInMonth(); ++day) {
        const QRect cell = DayCell(cal, shot, year, month, day);
        if (Any(image, cell, IsStrongRed)) {
            red.insert(day);
            EXPECT_FALSE(Any(image, cell, IsDark)) << "black left under red day " << day;
        }
    }
    if (!cal.SundayRed()) {
        EXPECT_FALSE(Any(image, {0, 0, image.width(), 1 + 2 * cal.CharHeight()}, IsStrongRed))
            << "red in the title or head line";
    }
    return red;
}

const std::vector<std::string> kBuiltInRules = {
    "0101", "01M2", "0211", "0223", "0320", "0429", "0503", "0504",
    "0505", "07M3", "0811", "09M3", "0923", "10M2", "1103", "1123",
};

class HolidayPass : public ::testing::Test {
  protected:
    HolidayPass() { cal.SetHolidayRed(true); }
    TestCalendar cal;
};

TEST(HolidayMonths, RedDaysOfTheBuiltInRules) {
    struct Case {
        int year, month;
        Days red;
    };
    const Case cases[] = {
        {2025, 5, {3, 5, 6}},    // 4 on a Sunday: substitute 6, past the holiday 5
        {2025, 9, {15, 23}},     // first Monday in week row 1: third Monday is 15
        {2025, 11, {3, 24}},     // 23 on a Sunday: substitute 24, 23 not drawn
        {2026, 5, {4, 5, 6}},    // 3 on a Sunday: the walk passes 4 and 5
        {2026, 9, {21, 22, 23}}, // 22 between two holidays
        {2023, 1, {2, 9}},       // 1 on a Sunday; second Monday 9
        {2025, 1, {1, 13}},      // month starts after Monday: second Monday is 13
        {2025, 2, {11, 24}},     // 23 on a Sunday
        {2024, 8, {12}},         // 11 on a Sunday
        {2025, 7, {21}},         // third Monday
        {2025, 10, {13}},        // second Monday
        {2024, 9, {16, 23}},     // table day 22, a Sunday: substitute 23
        {2020, 9, {21, 22}},     // table day 22 next to the third Monday
        {2023, 3, {21}},         // table spring day 21
        {2025, 6, {}},           {2025, 12, {}},
    };
    for (const Layout& layout : kLayouts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout.family) + " DayW " + std::to_string(layout.dayW) +
                         ", " + std::to_string(c.year) + "-" + std::to_string(c.month));
            TestCalendar cal;
            Use(cal, layout);
            cal.SetHolidayRed(true);
            EXPECT_EQ(Show(RedDays(cal, c.year, c.month)), Show(c.red));
        }
    }
}

// With the law in force on each date, and days of the user's: the holiday pass draws what the
// day model names, and a Sunday holiday's red goes to its substitute day.
TEST(HolidayMonths, RedDaysOfOtherSources) {
    auto closed = std::make_shared<TUserDays>("closed.txt");
    closed->AddRun({2027, 12, 29}, {2027, 12, 31}, "年末休業");
    struct Case {
        THolidayLaw law;
        bool userDays;
        int year, month;
        Days red;
    };
    const Case cases[] = {
        {THolidayLaw::History, false, 2019, 5, {1, 2, 3, 4, 6}}, // the enthronement; 5 a Sunday
        {THolidayLaw::History, false, 2019, 4, {29, 30}},
        {THolidayLaw::History, false, 2019, 2, {11}}, // no Emperor's Birthday in 2019
        {THolidayLaw::History, false, 2019, 12, {}},
        {THolidayLaw::History, false, 2019, 10, {14, 22}},
        {THolidayLaw::History, false, 1995, 12, {23}},
        {THolidayLaw::History, false, 2020, 7, {23, 24}},
        {THolidayLaw::History, false, 2021, 8, {9}},
        {THolidayLaw::History, false, 1969, 11, {3, 23}}, // no substitutes before 1973
        {THolidayLaw::History, false, 2051, 3, {21}},
        {THolidayLaw::BuiltIn, true, 2027, 12, {29, 30, 31}},
        {THolidayLaw::History, true, 2027, 12, {29, 30, 31}},
    };
    for (const Layout& layout : {kLayouts[0], kLayouts[2]}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout.family) + " " + std::to_string(c.year) + "-" +
                         std::to_string(c.month));
            TestCalendar cal;
            Use(cal, layout);
            TDaySettings settings{c.law, {}};
            if (c.userDays) settings.Files.push_back(closed);
            cal.SetDaySettings(settings);
            cal.SetHolidayRed(true);
            EXPECT_EQ(Show(RedDays(cal, c.year, c.month)), Show(c.red));
        }
    }
}

TEST(HolidayMonths, RedNumbersStandExactlyOnTheBlackOnes) {
    struct Case {
        int year, month;
        Days red;
    };
    const Case cases[] = {{2026, 9, {21, 22, 23}}, {2025, 5, {3, 5, 6}}, {2025, 1, {1, 13}}};
    for (const Layout& layout : kLayouts) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(layout.family) + " DayW " + std::to_string(layout.dayW) +
                         ", " + std::to_string(c.year) + "-" + std::to_string(c.month));
            TestCalendar cal;
            Use(cal, layout);
            const TRedrawnMonth plain = RedrawMonth(cal, c.year, c.month);
            TBitmap expected;
            expected.Assign(plain.Picture);
            TCanvas& canvas = expected.Canvas();
            canvas.Font().Assign(cal.Canvas().Font());
            canvas.Font().SetColor(clRed);
            for (int day : c.red) {
                const QRect cell = DayCell(cal, plain, c.year, c.month, day);
                canvas.TextOut(cell.x(), cell.y(), std::to_string(day));
            }
            cal.SetHolidayRed(true);
            EXPECT_EQ(FirstDifference(RedrawMonth(cal, c.year, c.month).Picture, expected.Image()),
                      "");
        }
    }
}

TEST_F(HolidayPass, SundayAndHolidaySwitches) {
    struct Case {
        bool sundayRed, holidayRed;
        int year, month;
        Days red;
    };
    const Case cases[] = {
        {false, false, 2025, 11, {}},      {true, false, 2025, 11, {2, 9, 16, 23, 30}},
        {false, true, 2025, 11, {3, 24}},  {true, true, 2025, 11, {2, 3, 9, 16, 23, 24, 30}},
        {false, false, 2026, 5, {}},       {true, false, 2026, 5, {3, 10, 17, 24, 31}},
        {false, true, 2026, 5, {4, 5, 6}}, {true, true, 2026, 5, {3, 4, 5, 6, 10, 17, 24, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " SundayRed " +
                     std::to_string(c.sundayRed) + " HolidayRed " + std::to_string(c.holidayRed));
        cal.SetSundayRed(c.sundayRed);
        cal.SetHolidayRed(c.holidayRed);
        EXPECT_EQ(Show(RedDays(cal, c.year, c.month)), Show(c.red));
        const QImage image = RedrawMonth(cal, c.year, c.month).Picture;
        if (!c.sundayRed && !c.holidayRed) {
            EXPECT_FALSE(Any(image, image.rect(), IsStrongRed));
        }
    }
    EXPECT_EQ(cal.Holidays().Lines(), kBuiltInRules);
}

TEST_F(HolidayPass, EquinoxDaysDependOnlyOnTheYearDrawn) {
    struct Step {
        int year, month;
        Days red;
    };
    // 2019, 2018 and 2051 lie outside the table: 20 March and 23 September, whatever table
    // years were drawn before.
    const Step steps[] = {
        {2019, 3, {20}},     {2022, 3, {21}},     {2019, 3, {20}},
        {2051, 3, {20}},     {2018, 9, {17, 24}}, {2024, 9, {16, 23}},
        {2018, 9, {17, 24}}, {2028, 9, {18, 22}}, {2018, 9, {17, 24}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.year) + "-" + std::to_string(s.month));
        EXPECT_EQ(Show(RedDays(cal, s.year, s.month)), Show(s.red));
        EXPECT_EQ(cal.Holidays().Lines(), kBuiltInRules);
    }

    // A redraw through March 2023 and September 2024 leaves the rules as built in.
    cal.SetStartYear(2023);
    cal.SetStartMonth(3);
    cal.SetRowB(4);
    cal.SetColB(3);
    cal.SetColC(2);
    cal.SetCount(19);
    cal.SetCalendarEnabled(true);
    cal.SetCalendarEnabled(false);
    EXPECT_EQ(cal.Holidays().Lines(), kBuiltInRules);
    EXPECT_EQ(Show(RedDays(cal, 2019, 3)), Show({20}));
    EXPECT_EQ(Show(RedDays(cal, 2018, 9)), Show({17, 24}));
}

TEST_F(HolidayPass, AutoSMOffUsesTheBuiltInEquinoxDays) {
    struct Case {
        bool autoSM;
        int year, month;
        Days red;
    };
    // Without the table, 23 September 2020 makes 22 a day between holidays, and 20 March 2022,
    // a Sunday, has its substitute on 21, the table's day.
    const Case cases[] = {
        {true, 2023, 3, {21}},      {false, 2023, 3, {20}},         {true, 2028, 9, {18, 22}},
        {false, 2028, 9, {18, 23}}, {false, 2020, 9, {21, 22, 23}}, {false, 2022, 3, {21}},
        {true, 2023, 3, {21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " AutoSM " +
                     std::to_string(c.autoSM));
        cal.SetAutoSM(c.autoSM);
        EXPECT_EQ(Show(RedDays(cal, c.year, c.month)), Show(c.red));
    }
    EXPECT_EQ(cal.Holidays().Lines(), kBuiltInRules);
}

// Rules of every kind, worked out by hand on January 2025 (day 1 a Wednesday: Sundays 5, 12,
// 19, 26) and February 2026 (day 1 a Sunday, 28 days).
struct RuleCase {
    const char* Name;
    const char* Rules;
    int Year, Month;
    Days Red;
};

class HolidayRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(HolidayRules, RedDays) {
    const RuleCase& c = GetParam();
    TestCalendar cal;
    cal.SetDayW(3);
    cal.SetHolidayText(c.Rules);
    cal.SetHolidayRed(true);
    EXPECT_EQ(Show(RedDays(cal, c.Year, c.Month)), Show(c.Red));
}

INSTANTIATE_TEST_SUITE_P(
    WeekdayCodes, HolidayRules,
    ::testing::Values(
        // Sunday (1) < Wednesday: week row 2 holds the first Sunday, 5; its substitute is 6.
        RuleCase{"FirstSunday", "01S1", 2025, 1, {6}},
        RuleCase{"SecondMonday", "01M2", 2025, 1, {13}},
        RuleCase{"FirstTuesday", "01T1", 2025, 1, {7}},
        // Wednesday is not after the first weekday: week row 1.
        RuleCase{"FirstWednesday", "01W1", 2025, 1, {1}},
        RuleCase{"FifthThursday", "01t5", 2025, 1, {30}},
        RuleCase{"SecondFriday", "01F2", 2025, 1, {10}},
        RuleCase{"FourthSaturday", "01s4", 2025, 1, {25}},
        RuleCase{"NoSixthSaturday", "01s6", 2025, 1, {}},
        RuleCase{"NoSixthMondayAfterTheShift", "01M6", 2025, 1, {}},
        // A month that begins on a Sunday: the first Sunday is day 1, its substitute 2.
        RuleCase{"SundayOnTheFirst", "02S1", 2026, 2, {2}},
        RuleCase{"LastSaturdayOfFebruary", "02s4", 2026, 2, {28}},
        // Thursday 2 lies between the Wednesday and the Friday.
        RuleCase{"DayBetweenTwoNthWeekdays", "01W1\r\n01F1", 2025, 1, {1, 2, 3}},
        // Letters are case sensitive; anything else makes a fixed date, which does not convert.
        RuleCase{"LowerCaseMIsNoCode", "01m1", 2025, 1, {}},
        RuleCase{"UnknownLetter", "01Q1", 2025, 1, {}},
        // "X1" converts as hexadecimal, as every integer text does: day 1.
        RuleCase{"LetterXReadsAsHexadecimal", "01X1", 2025, 1, {1}},
        // A missing or bad week digit falls back to 7: no such week row.
        RuleCase{"MissingWeek", "01W", 2025, 1, {}}, RuleCase{"BadWeek", "01Wx", 2025, 1, {}},
        RuleCase{"OtherMonthOnly", "02M2", 2025, 1, {}},
        RuleCase{"FixedDate", "0131", 2025, 1, {31}},
        RuleCase{"FixedDatePastTheMonth", "0230", 2026, 2, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Date operations of a descendant that answer days outside the month.
class WildDays : public TestCalendar {
  public:
    bool DayAtPosition(TCalendarDate& date) override {
        date.Day = Day;
        return true;
    }
    bool PositionOfDay(TCalendarDate& date) override {
        date.Weekday = 2;
        date.Week = Week;
        return true;
    }
    std::int32_t Day = 0;
    std::int32_t Week = 1;
};

TEST(HolidayPassBounds, DaysOutsideTheMonthAreSkipped) {
    const struct {
        std::int32_t Day, Week;
    } cases[] = {{34, 1},        {36, 1},        {1000, 1},       {0, 1},         {-5, 1},
                 {INT32_MIN, 1}, {INT32_MAX, 1}, {40, INT32_MAX}, {40, INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Day << ", week " << c.Week);
        WildDays cal;
        cal.Day = c.Day;
        cal.Week = c.Week;
        cal.SetHolidayText("01M2\r\n0105");
        cal.SetHolidayRed(true);
        // The fixed date 5 is drawn where the descendant puts it (off the month for the far
        // week rows); the n-th weekday rule draws nothing.
        const QImage image = RedrawMonth(cal, 2025, 1).Picture;
        const bool anyRed = Any(image, image.rect(), IsStrongRed);
        EXPECT_EQ(anyRed, c.Week == 1) << "only the fixed date, in week row 1";
    }
}

} // namespace
