// Era years at every era boundary, 元年, the months that hold two eras, and the month titles.
#include "Titles.h"

#include "DateRules.h"
#include "SheetText.h"
#include "Sjis.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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
        EXPECT_EQ(EraYearText({c.year}), Sjis(c.era)) << c.year;
}

// A page names the eras of the days it shows: both only where its months span the change.
TEST(Titles, EraYearsOfTheMonthsShown) {
    struct Case {
        std::int32_t year, firstMonth, lastMonth;
        const char* era;
    };
    const Case cases[] = {
        {1912, 1, 6, "明治45年"},
        {1912, 7, 7, "明治45年/大正元年"}, // from 30 July
        {1912, 8, 12, "大正元年"},
        {1912, 6, 8, "明治45年/大正元年"},
        {1926, 1, 1, "大正15年"},
        {1926, 12, 12, "大正15年/昭和元年"}, // from 25 December
        {1989, 1, 1, "昭和64年/平成元年"},   // from 8 January
        {1989, 2, 2, "平成元年"},
        {1989, 2, 12, "平成元年"},
        {2019, 1, 4, "平成31年"},
        {2019, 4, 4, "平成31年"},
        {2019, 4, 5, "平成31年/令和元年"},
        {2019, 5, 5, "令和元年"}, // from 1 May: wholly 令和
        {2019, 6, 12, "令和元年"},
        {2019, 1, 12, "平成31年/令和元年"},
        {2027, 3, 3, "令和9年"},
        {1873, 1, 1, "明治6年"},
        {1872, 12, 12, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EraYearText({c.year, c.firstMonth, c.lastMonth}), Sjis(c.era))
            << c.year << "-" << c.firstMonth << ".." << c.lastMonth;
}

// Each page of a sheet titles the year of its first month with the eras of its own months of
// that year; a page without months names the year's.
TEST(Titles, EachPageNamesTheErasOfItsMonths) {
    struct Case {
        std::int32_t startYear, startMonth, startPoint, count;
        std::vector<const char*> titles; // page by page
    };
    const Case cases[] = {
        // Pages of three months from December 2018: the change lies inside the second page.
        {2018, 12, 1, 14, {"平成30年", "平成31年/令和元年", "令和元年", "令和元年", "令和元年"}},
        // The first page's places lie before StartPoint: it holds no month.
        {1989, 2, 4, 4, {"昭和64年/平成元年", "平成元年", "平成元年"}},
        {1926, 10, 1, 6, {"大正15年/昭和元年", "昭和2年"}},
    };
    for (const Case& c : cases) {
        TLayoutSettings s;
        s.StartYear = c.startYear;
        s.StartMonth = c.startMonth;
        s.StartPoint = c.startPoint;
        s.RowB = 1;
        s.ColB = 3;
        s.ColC = 5;
        s.Count = c.count;
        s.Style.YearTitle = TYearTitle::Era;
        const TSheetPlan plan(s, TSheetPlan::LaidOutCount(s));
        TGregorianRules dates;
        TStringList sheet, page, month;
        BuildSheetText(plan, dates, sheet, page, month, nullptr);
        ASSERT_EQ(plan.Pages().size(), c.titles.size()) << c.startYear;
        const std::int32_t pageCols = CharacterMetrics(s).PageCols;
        for (const TPlannedPage& p : plan.Pages()) {
            const TPoint at = plan.PageCell(p.Number);
            std::string title = sheet[at.Y].substr(static_cast<std::size_t>(at.X), pageCols);
            title.erase(title.find_last_not_of(' ') + 1);
            title.erase(0, title.find_first_not_of(' '));
            EXPECT_EQ(title, Sjis(c.titles[static_cast<std::size_t>(p.Number - 1)]))
                << c.startYear << "-" << c.startMonth << " page " << p.Number;
        }
    }
}

TEST(Titles, YearTitleStylesFallBackToTheNumber) {
    EXPECT_EQ(YearTitleText({2027}, TYearTitle::Plain), "2027");
    EXPECT_EQ(YearTitleText({2027}, TYearTitle::Era), Sjis("令和9年"));
    EXPECT_EQ(YearTitleText({2027}, TYearTitle::Both), Sjis("2027 令和9年"));
    EXPECT_EQ(YearTitleText({2019}, TYearTitle::Both), Sjis("2019 平成31年/令和元年"));
    EXPECT_EQ(YearTitleText({2019, 6, 12}, TYearTitle::Both), Sjis("2019 令和元年"));
    EXPECT_EQ(YearTitleText({2019, 6, 12}, TYearTitle::Plain), "2019");
    // No era year before the solar calendar, nor for years before the common era.
    EXPECT_EQ(YearTitleText({1800}, TYearTitle::Era), "1800");
    EXPECT_EQ(YearTitleText({-5}, TYearTitle::Both), "-5");
}

TEST(Titles, MonthTitlesAndStyleNames) {
    EXPECT_EQ(MonthTitleText(1, TMonthTitle::Plain), "1");
    EXPECT_EQ(MonthTitleText(12, TMonthTitle::Kanji), Sjis("12月"));
    EXPECT_EQ(YearTitleNamed("era"), TYearTitle::Era);
    EXPECT_EQ(YearTitleNamed("Era"), std::nullopt);
    EXPECT_EQ(MonthTitleNamed("kanji"), TMonthTitle::Kanji);
    EXPECT_EQ(MonthTitleNamed(""), std::nullopt);
}

// The PDF title names its first month's era as it stood on the month's first day, its last
// month's as it stood on the last day.
TEST(Titles, EraOfAMonthAtItsFirstAndLastDay) {
    struct Case {
        std::int32_t year, month;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {1872, 12, "", ""},
        {1873, 1, "明治6年", "明治6年"},
        {1912, 6, "明治45年", "明治45年"},
        {1912, 7, "明治45年", "大正元年"},
        {1912, 8, "大正元年", "大正元年"},
        {1926, 12, "大正15年", "昭和元年"},
        {1927, 1, "昭和2年", "昭和2年"},
        {1989, 1, "昭和64年", "平成元年"},
        {1989, 2, "平成元年", "平成元年"},
        {2019, 4, "平成31年", "平成31年"},
        {2019, 5, "令和元年", "令和元年"},
        {2027, 1, "令和9年", "令和9年"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EraYearOfMonth(c.year, c.month), Sjis(c.first)) << c.year << "-" << c.month;
        EXPECT_EQ(EraYearAtMonthEnd(c.year, c.month), Sjis(c.last)) << c.year << "-" << c.month;
    }
}

// A title that would not stand whole on the page at its column falls back to the year.
TEST(Titles, PageTitleFitsThePageOrIsTheYear) {
    // "2019 平成31年/令和元年" is 22 bytes, "平成31年/令和元年" 17.
    EXPECT_EQ(PageTitleText({2019}, TYearTitle::Both, 24), Sjis("2019 平成31年/令和元年"));
    EXPECT_EQ(PageTitleText({2019}, TYearTitle::Both, 23), "2019");
    EXPECT_EQ(PageTitleText({2019}, TYearTitle::Era, 21), Sjis("平成31年/令和元年"));
    EXPECT_EQ(PageTitleText({2019}, TYearTitle::Era, 18), "2019");
    EXPECT_EQ(PageTitleText({2019}, TYearTitle::Plain, 21), "2019");
    // "2019 令和元年" is 13 bytes: a page of June alone holds it where the two eras would not.
    EXPECT_EQ(PageTitleText({2019, 6, 6}, TYearTitle::Both, 15), Sjis("2019 令和元年"));
    EXPECT_EQ(PageTitleText({2019, 6, 6}, TYearTitle::Both, 14), "2019");
}

TEST(Titles, YearKanshiWhereItFits) {
    struct Case {
        std::int32_t year;
        TYearTitle style;
        std::int32_t pageCols;
        const char* expected; // the title, without the spaces around it
    };
    const Case cases[] = {
        {2027, TYearTitle::Plain, 11, "2027 丁未"},
        {2027, TYearTitle::Plain, 10, "2027"},
        {1984, TYearTitle::Plain, 21, "1984 甲子"},
        {2027, TYearTitle::Both, 21, "2027 令和9年 丁未"},
        {2027, TYearTitle::Both, 18, "2027 令和9年"},
    };
    for (const Case& c : cases) {
        TStringList lines;
        lines.Add(std::string(static_cast<std::size_t>(c.pageCols), ' '));
        PastePageTitle({c.year, 1, 12}, c.pageCols, lines, c.style, true);
        std::string line = lines[0];
        line.erase(line.find_last_not_of(' ') + 1);
        line.erase(0, line.find_first_not_of(' '));
        EXPECT_EQ(line, Sjis(c.expected)) << c.year << " in " << c.pageCols;
    }
}
