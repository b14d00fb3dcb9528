// The built-in source: the calendar's own rules and equinox table as a day model, the days it
// has always drawn red, now with kinds and names.
#include "HolidayJpData.h"
#include "MonthDays.h"
#include "TestCalendar.h"

#include "ShiftJis.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

std::string Describe(const TMonthDays& days) {
    std::string text;
    for (const TNamedDay& day : days.NamedDays()) {
        text += (text.empty() ? "" : ", ") + std::to_string(day.Day) + " " +
                SjisToUnicode(day.Name).toStdString() + " " + std::string(DayKindName(day.Kind));
        if (day.MovedToSubstitute) text += " moved";
    }
    return text;
}

TEST(BuiltInHolidays, KindsAndNamesOfTheWorkedExamples) {
    struct Case {
        int Year, Month;
        const char* Days;
    };
    const Case cases[] = {
        {2025, 5,
         "3 憲法記念日 national, 4 みどりの日 national moved, 5 こどもの日 national, "
         "6 振替休日 substitute"},
        {2025, 11, "3 文化の日 national, 23 勤労感謝の日 national moved, 24 振替休日 substitute"},
        {2026, 9, "21 敬老の日 national, 22 国民の休日 citizens, 23 秋分の日 national"},
        {2026, 5,
         "3 憲法記念日 national moved, 4 みどりの日 national, 5 こどもの日 national, "
         "6 振替休日 substitute"},
        {2023, 3, "21 春分の日 national"}, // the table's spring day
        {2019, 3, "20 春分の日 national"}, // outside the table: the rule's own day
        {2025, 6, ""},
    };
    TestCalendar calendar;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << "-" << c.Month);
        EXPECT_EQ(Describe(calendar.MonthDays(c.Year, c.Month)), c.Days);
    }
}

// Today's law for the years its table covers: the red days have always been right there.
TEST(BuiltInHolidays, TheCabinetOfficesListFrom2022To2050) {
    std::vector<std::string> expected;
    for (const THolidayJpDay& day : HolidayJpDays())
        if (day.Date >= "2022") expected.push_back(Line(day));
    std::vector<std::string> actual;
    TestCalendar calendar;
    for (int year = 2022; year <= 2050; ++year)
        for (int month = 1; month <= 12; ++month) {
            const TMonthDays days = calendar.MonthDays(year, month);
            for (const TNamedDay& day : days.NamedDays()) {
                char date[16];
                std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day.Day);
                actual.push_back(std::string(date) + "\t" + SjisToUnicode(day.Name).toStdString() +
                                 "\t" + std::string(DayKindName(day.Kind)));
            }
        }
    EXPECT_EQ(actual, expected);
}

TEST(BuiltInHolidays, RulesOfADescendantAreReadOnceTheyAreSet) {
    TestCalendar calendar;
    calendar.SetHolidayText("0105\r\n01M2\r\n0320");
    EXPECT_EQ(Describe(calendar.MonthDays(2025, 1)),
              "5 祝日 national moved, 6 振替休日 substitute, "
              "13 成人の日 national");
    // A March rule is an equinox rule: the table gives 2023 its day.
    EXPECT_EQ(Describe(calendar.MonthDays(2023, 3)), "21 春分の日 national");
    calendar.SetAutoSM(false);
    EXPECT_EQ(Describe(calendar.MonthDays(2023, 3)), "20 春分の日 national");
}

} // namespace
