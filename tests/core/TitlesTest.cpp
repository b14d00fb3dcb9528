// Era years at every era boundary, 元年, the years that hold two eras, and the month titles.
#include "Titles.h"

#include "Sjis.h"

#include <gtest/gtest.h>

TEST(Titles, EraYearsAcrossEveryBoundary) {
    struct Case {
        std::int32_t year;
        const char* era; // empty where no era year applies
    };
    const Case cases[] = {
        {1872, ""},
        {1873, "明治6年"},
        {1911, "明治44年"},
        {1912, "明治45年/大正元年"},
        {1913, "大正2年"},
        {1926, "大正15年/昭和元年"},
        {1927, "昭和2年"},
        {1988, "昭和63年"},
        {1989, "昭和64年/平成元年"},
        {1990, "平成2年"},
        {2018, "平成30年"},
        {2019, "平成31年/令和元年"},
        {2020, "令和2年"},
        {2027, "令和9年"},
        {2100, "令和82年"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EraYearText(c.year), Sjis(c.era)) << c.year;
}

TEST(Titles, YearTitleStylesFallBackToTheNumber) {
    EXPECT_EQ(YearTitleText(2027, TYearTitle::Plain), "2027");
    EXPECT_EQ(YearTitleText(2027, TYearTitle::Era), Sjis("令和9年"));
    EXPECT_EQ(YearTitleText(2027, TYearTitle::Both), Sjis("2027 令和9年"));
    EXPECT_EQ(YearTitleText(2019, TYearTitle::Both), Sjis("2019 平成31年/令和元年"));
    // No era year before the solar calendar, nor for years before the common era.
    EXPECT_EQ(YearTitleText(1800, TYearTitle::Era), "1800");
    EXPECT_EQ(YearTitleText(-5, TYearTitle::Both), "-5");
}

TEST(Titles, MonthTitlesAndStyleNames) {
    EXPECT_EQ(MonthTitleText(1, TMonthTitle::Plain), "1");
    EXPECT_EQ(MonthTitleText(12, TMonthTitle::Kanji), Sjis("12月"));
    EXPECT_EQ(YearTitleNamed("era"), TYearTitle::Era);
    EXPECT_EQ(YearTitleNamed("Era"), std::nullopt);
    EXPECT_EQ(MonthTitleNamed("kanji"), TMonthTitle::Kanji);
    EXPECT_EQ(MonthTitleNamed(""), std::nullopt);
}

// The PDF title names each month's era as it stood on the month's first day.
TEST(Titles, EraOfAMonthIsThatOfItsFirstDay) {
    struct Case {
        std::int32_t year, month;
        const char* era;
    };
    const Case cases[] = {
        {1872, 12, ""},         {1873, 1, "明治6年"},   {1912, 7, "明治45年"},
        {1912, 8, "大正元年"},   {1926, 12, "大正15年"}, {1927, 1, "昭和2年"},
        {1989, 1, "昭和64年"},   {1989, 2, "平成元年"},  {2019, 4, "平成31年"},
        {2019, 5, "令和元年"},   {2027, 1, "令和9年"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EraYearOfMonth(c.year, c.month), Sjis(c.era)) << c.year << "-" << c.month;
}

// A title that would not stand whole on the page at its column falls back to the year.
TEST(Titles, PageTitleFitsThePageOrIsTheYear) {
    // "2019 平成31年/令和元年" is 22 bytes, "平成31年/令和元年" 17.
    EXPECT_EQ(PageTitleText(2019, TYearTitle::Both, 24), Sjis("2019 平成31年/令和元年"));
    EXPECT_EQ(PageTitleText(2019, TYearTitle::Both, 23), "2019");
    EXPECT_EQ(PageTitleText(2019, TYearTitle::Era, 21), Sjis("平成31年/令和元年"));
    EXPECT_EQ(PageTitleText(2019, TYearTitle::Era, 18), "2019");
    EXPECT_EQ(PageTitleText(2019, TYearTitle::Plain, 21), "2019");
}
