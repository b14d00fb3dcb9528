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
