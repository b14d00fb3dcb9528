// --holidays history: the holidays of the law in force on each date, against the Cabinet
// Office's list (holiday_jp, 1970-2050), a table of 1948-1969 written from the law, and the days
// around each change of the law.
#include "HolidayHistory.h"
#include "HolidayJpData.h"

#include "ShiftJis.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace {

std::string DateText(const TCivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

std::string Utf8(THolidayName name) { return SjisToUnicode(HolidayName(name)).toStdString(); }

// Every holiday of the years, as "YYYY-MM-DD<TAB>name<TAB>kind".
std::vector<std::string> HistoryLines(int first, int last) {
    std::vector<std::string> lines;
    for (int year = first; year <= last; ++year)
        for (const THolidayHistory::TDay& day : THolidayHistory::Instance().YearDays(year))
            lines.push_back(DateText(day.Date) + "\t" + Utf8(day.Name) + "\t" +
                            std::string(DayKindName(day.Kind)));
    return lines;
}

// The lines only one side has, "-" for the expected, "+" for the program's.
std::string Differences(std::vector<std::string> expected, std::vector<std::string> actual) {
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    std::string text;
    for (const std::string& line : missing)
        text += "- " + line + "\n";
    for (const std::string& line : extra)
        text += "+ " + line + "\n";
    return text;
}

TEST(HolidayHistory, EveryDayOfTheCabinetOfficesList1970To2050) {
    std::vector<std::string> expected;
    for (const THolidayJpDay& day : HolidayJpDays())
        expected.push_back(Line(day));
    ASSERT_GT(expected.size(), 1300U);
    EXPECT_EQ(Differences(expected, HistoryLines(1970, 2050)), "");
}

// 1948 to 1969 from the Act of 1948 (in force 20 July 1948) and the Act of 1966 (in force
// 25 June 1966), with the equinox days of those years.
TEST(HolidayHistory, TheYears1948To1969FromTheLaw) {
    struct Fixed {
        const char* MonthDay;
        const char* Name;
        int FirstYear;
    };
    const Fixed fixed[] = {
        {"01-01", "元日", 1949},         {"01-15", "成人の日", 1949},
        {"02-11", "建国記念の日", 1967}, {"04-29", "天皇誕生日", 1949},
        {"05-03", "憲法記念日", 1949},   {"05-05", "こどもの日", 1949},
        {"09-15", "敬老の日", 1966},     {"10-10", "体育の日", 1966},
        {"11-03", "文化の日", 1948},     {"11-23", "勤労感謝の日", 1948},
    };
    // Spring and autumn equinox days, 1948 to 1969 (no spring equinox day in 1948).
    const int equinoxes[22][2] = {
        {0, 23},  {21, 23}, {21, 23}, {21, 24}, {21, 23}, {21, 23}, {21, 23}, {21, 24},
        {21, 23}, {21, 23}, {21, 23}, {21, 24}, {20, 23}, {21, 23}, {21, 23}, {21, 24},
        {20, 23}, {21, 23}, {21, 23}, {21, 24}, {20, 23}, {21, 23},
    };
    std::vector<std::string> expected = {"1959-04-10\t結婚の儀\tone-off"};
    for (int year = 1948; year <= 1969; ++year) {
        const std::string y = std::to_string(year);
        for (const Fixed& f : fixed)
            if (year >= f.FirstYear)
                expected.push_back(y + "-" + f.MonthDay + "\t" + f.Name + "\tnational");
        const int* days = equinoxes[year - 1948];
        if (days[0])
            expected.push_back(y + "-03-" + std::to_string(days[0]) + "\t春分の日\tnational");
        expected.push_back(y + "-09-" + std::to_string(days[1]) + "\t秋分の日\tnational");
    }
    EXPECT_EQ(Differences(expected, HistoryLines(1948, 1969)), "");
}

// The day before a rule and the day it starts, and the holidays around the one-off days. An
// empty name: no holiday.
TEST(HolidayHistory, AroundEachChangeOfTheLaw) {
    struct Case {
        TCivilDate Date;
        const char* Name;
        const char* Kind;
    };
    const Case cases[] = {
        {{1948, 5, 3}, "", ""},                  // before the Act came into force
        {{1948, 9, 23}, "秋分の日", "national"}, // the first holiday
        {{1966, 2, 11}, "", ""},
        {{1967, 2, 11}, "建国記念の日", "national"},
        {{1965, 9, 15}, "", ""},
        {{1966, 9, 15}, "敬老の日", "national"},
        // Substitute holidays from 12 April 1973: not for 11 February, then for 29 April.
        {{1973, 2, 12}, "", ""},
        {{1973, 4, 30}, "振替休日", "substitute"},
        // Citizens' holidays from 27 December 1985: 4 May 1986 was a Sunday, 1987 a substitute.
        {{1986, 5, 4}, "", ""},
        {{1987, 5, 4}, "振替休日", "substitute"},
        {{1988, 5, 4}, "国民の休日", "citizens"},
        {{1996, 5, 4}, "国民の休日", "citizens"}, // a Saturday
        {{1997, 5, 4}, "", ""},                   // a Sunday
        // 1989: the Emperor's Birthday to 23 December, 29 April Greenery Day, the funeral.
        {{1988, 4, 29}, "天皇誕生日", "national"},
        {{1988, 12, 23}, "", ""},
        {{1989, 2, 24}, "大喪の礼", "one-off"},
        {{1989, 4, 29}, "みどりの日", "national"},
        {{1989, 12, 23}, "天皇誕生日", "national"},
        {{1990, 11, 12}, "即位礼正殿の儀", "one-off"},
        {{1993, 6, 9}, "結婚の儀", "one-off"},
        {{1995, 7, 20}, "", ""},
        {{1996, 7, 20}, "海の日", "national"},
        // Happy Monday, from 2000 and 2003.
        {{1999, 1, 15}, "成人の日", "national"},
        {{2000, 1, 10}, "成人の日", "national"},
        {{2000, 1, 15}, "", ""},
        {{1999, 10, 11}, "振替休日", "substitute"},
        {{2000, 10, 9}, "体育の日", "national"},
        {{2002, 7, 20}, "海の日", "national"},
        {{2003, 7, 21}, "海の日", "national"},
        {{2002, 9, 16}, "振替休日", "substitute"},
        {{2003, 9, 15}, "敬老の日", "national"},
        // 2007: Showa Day, Greenery Day on 4 May, the nearest free day as substitute.
        {{2006, 4, 29}, "みどりの日", "national"},
        {{2006, 5, 4}, "国民の休日", "citizens"},
        {{2007, 4, 29}, "昭和の日", "national"},
        {{2007, 4, 30}, "振替休日", "substitute"},
        {{2007, 5, 4}, "みどりの日", "national"},
        {{2008, 5, 6}, "振替休日", "substitute"}, // for 4 May, past 5 May
        {{2009, 9, 22}, "国民の休日", "citizens"},
        {{2015, 8, 11}, "", ""},
        {{2016, 8, 11}, "山の日", "national"},
        // The abdication and the enthronement.
        {{2018, 12, 24}, "振替休日", "substitute"},
        {{2019, 2, 23}, "", ""},
        {{2019, 4, 30}, "国民の休日", "citizens"},
        {{2019, 5, 1}, "即位の日", "one-off"},
        {{2019, 5, 2}, "国民の休日", "citizens"},
        {{2019, 5, 6}, "振替休日", "substitute"},
        {{2019, 10, 14}, "体育の日", "national"},
        {{2019, 10, 22}, "即位礼正殿の儀", "one-off"},
        {{2019, 12, 23}, "", ""},
        {{2020, 2, 23}, "天皇誕生日", "national"},
        {{2020, 2, 24}, "振替休日", "substitute"},
        // The Olympic years.
        {{2020, 7, 20}, "", ""},
        {{2020, 7, 23}, "海の日", "national"},
        {{2020, 7, 24}, "スポーツの日", "national"},
        {{2020, 8, 10}, "山の日", "national"},
        {{2020, 8, 11}, "", ""},
        {{2020, 10, 12}, "", ""},
        {{2021, 7, 22}, "海の日", "national"},
        {{2021, 7, 23}, "スポーツの日", "national"},
        {{2021, 8, 9}, "振替休日", "substitute"},
        {{2021, 10, 11}, "", ""},
        {{2022, 7, 18}, "海の日", "national"},
        {{2022, 10, 10}, "スポーツの日", "national"},
        // After the Cabinet Office's list, and after 2150, the same rules.
        {{2051, 3, 21}, "春分の日", "national"},
        {{2151, 1, 1}, "元日", "national"},
        {{2151, 5, 4}, "みどりの日", "national"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DateText(c.Date));
        std::string found;
        for (const THolidayHistory::TDay& day : THolidayHistory::Instance().YearDays(c.Date.Year))
            if (day.Date == c.Date)
                found += (found.empty() ? "" : ", ") + Utf8(day.Name) + " " +
                         std::string(DayKindName(day.Kind));
        EXPECT_EQ(found, *c.Name ? std::string(c.Name) + " " + c.Kind : "");
    }
}

TEST(HolidayHistory, SundayHolidaysGiveTheirRedToTheSubstitute) {
    // 23 November 2025 is a Sunday; before 1973 a Sunday holiday had no substitute.
    const auto moved = [](TCivilDate date) {
        for (const THolidayHistory::TDay& day : THolidayHistory::Instance().YearDays(date.Year))
            if (day.Date == date) return day.MovedToSubstitute;
        ADD_FAILURE() << DateText(date) << " is no holiday";
        return false;
    };
    EXPECT_TRUE(moved({2025, 11, 23}));
    EXPECT_FALSE(moved({1969, 11, 23}));
    EXPECT_FALSE(moved({2025, 11, 3}));
}

TEST(HolidayHistory, NoneBefore1948AndAnyYearIsAnswered) {
    for (const std::int32_t year : {INT32_MIN, 0, 1900, 1947})
        EXPECT_TRUE(THolidayHistory::Instance().YearDays(year).empty()) << year;
    for (const std::int32_t year : {9999, 100000, INT32_MAX}) {
        SCOPED_TRACE(year);
        const auto& days = THolidayHistory::Instance().YearDays(year);
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(days.front().Date, (TCivilDate{year, 1, 1}));
    }
}

} // namespace
