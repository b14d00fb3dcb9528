// The sheet plan of edge layouts in one table: which month goes on which page at which place,
// where pages and months lie, and how many months the sheet shows.
#include "SheetPlan.h"
#include "DateRules.h"
#include "SheetText.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TPage {
    std::int32_t Row, Column, Year;
    std::int32_t Months, FirstPlace; // FirstPlace 0: no month
    std::int32_t FirstMonth;         // of the year, 0: no month
};

struct TPlanCase {
    std::string Name;
    TLayoutSettings Settings;
    std::int32_t LaidOut, Placed;
    std::vector<TPage> Pages;
};

void PrintTo(const TPlanCase& c, std::ostream* os) { *os << c.Name; }

TLayoutSettings Layout(std::int32_t startYear, std::int32_t startMonth, std::int32_t startPoint,
                       std::int32_t rowB, std::int32_t colB, std::int32_t rowC, std::int32_t colC,
                       std::int32_t count) {
    TLayoutSettings s;
    s.StartYear = startYear;
    s.StartMonth = startMonth;
    s.StartPoint = startPoint;
    s.RowB = rowB;
    s.ColB = colB;
    s.RowC = rowC;
    s.ColC = colC;
    s.Count = count;
    return s;
}

class SheetPlan : public testing::TestWithParam<TPlanCase> {};

TEST_P(SheetPlan, PagesMonthsAndPlaced) {
    const TPlanCase& c = GetParam();
    ASSERT_EQ(TSheetPlan::LaidOutCount(c.Settings), c.LaidOut);
    const TSheetPlan plan(c.Settings, c.LaidOut);
    EXPECT_EQ(plan.Placed(), c.Placed);
    ASSERT_EQ(plan.Pages().size(), c.Pages.size());
    for (std::size_t n = 0; n < c.Pages.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        const TPlannedPage& page = plan.Pages()[n];
        const TPage& expected = c.Pages[n];
        EXPECT_EQ(page.Number, static_cast<std::int32_t>(n) + 1);
        EXPECT_EQ(page.Row, expected.Row);
        EXPECT_EQ(page.Column, expected.Column);
        EXPECT_EQ(page.Year, expected.Year);
        EXPECT_EQ(page.OnSheet(c.Settings), expected.Row <= c.Settings.RowC);
        ASSERT_EQ(static_cast<std::int32_t>(page.Months.size()), expected.Months);
        if (expected.Months == 0) continue;
        EXPECT_EQ(page.Months.front().Place, expected.FirstPlace);
        EXPECT_EQ(page.Months.front().Month, expected.FirstMonth);
        // Consecutive places, row by row.
        for (std::size_t i = 0; i < page.Months.size(); ++i) {
            const TPlannedMonth& month = page.Months[i];
            EXPECT_EQ(month.Place, expected.FirstPlace + static_cast<std::int32_t>(i));
            EXPECT_EQ(month.Row, (month.Place - 1) / c.Settings.ColB + 1);
            EXPECT_EQ(month.Column, (month.Place - 1) % c.Settings.ColB + 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeLayouts, SheetPlan,
    testing::Values(
        TPlanCase{"Defaults", Layout(2025, 1, 1, 4, 3, 1, 1, 12), 12, 12, {{1, 1, 2025, 12, 1, 1}}},
        TPlanCase{"LastPageNotFull",
                  Layout(2025, 1, 1, 4, 3, 1, 2, 14),
                  14,
                  14,
                  {{1, 1, 2025, 12, 1, 1}, {1, 2, 2026, 2, 1, 1}}},
        // Places 1 to 4 stay blank; 4 months fall on a page below the sheet.
        TPlanCase{"PagesBelowTheSheet",
                  Layout(2025, 1, 5, 4, 3, 1, 2, 24),
                  24,
                  20,
                  {{1, 1, 2025, 8, 5, 1}, {1, 2, 2025, 12, 1, 9}, {2, 1, 2026, 4, 1, 9}}},
        // StartPoint kept from a larger page: the first page is built with its title only.
        TPlanCase{"StartPointPastThePage",
                  Layout(2025, 1, 10, 2, 3, 1, 2, 12),
                  12,
                  6,
                  {{1, 1, 2025, 0, 0, 0}, {1, 2, 2025, 6, 1, 1}, {2, 1, 2025, 6, 1, 7}}},
        TPlanCase{
            "CountPastThePlaces", Layout(2025, 1, 1, 1, 2, 1, 1, 5), 2, 2, {{1, 1, 2025, 2, 1, 1}}},
        // Each page is titled by the year of its first month; the largest year stays.
        TPlanCase{"DecemberFirst",
                  Layout(2025, 12, 1, 1, 2, 1, 2, 4),
                  4,
                  4,
                  {{1, 1, 2025, 2, 1, 12}, {1, 2, 2026, 2, 1, 2}}},
        TPlanCase{"LargestYear",
                  Layout(INT_MAX, 12, 1, 1, 1, 1, 3, 3),
                  3,
                  3,
                  {{1, 1, INT_MAX, 1, 1, 12}, {1, 2, INT_MAX, 1, 1, 1}, {1, 3, INT_MAX, 1, 1, 2}}}),
    [](const testing::TestParamInfo<TPlanCase>& info) { return info.param.Name; });

// The worked example: two pages of 2 x 2 from place 2, the window's offsets, 8 x 16 cells.
TEST(SheetPlanGeometry, TextPositionsAndRectanglesAgree) {
    TLayoutSettings s = Layout(2025, 11, 2, 2, 2, 1, 2, 6);
    s.DayW = 3;
    s.GapW = 2;
    s.CalendarLeft = 10;
    s.CalendarTop = 10;
    const TSheetPlan plan(s, TSheetPlan::LaidOutCount(s));
    const TSheetMetrics m = SheetMetrics(s, TSize{8, 16});
    EXPECT_EQ(m.SheetWidth, 816);
    EXPECT_EQ(m.SheetHeight, 352);

    const struct {
        std::int32_t Place;
        TPoint Cell;
        TRect Rect;
    } months[] = {
        {1, {2, 2}, {16, 32, 185, 161}},
        {2, {25, 2}, {200, 32, 369, 161}},
        {3, {2, 11}, {16, 176, 185, 305}},
        {4, {25, 11}, {200, 176, 369, 305}},
    };
    for (const auto& month : months) {
        SCOPED_TRACE(month.Place);
        EXPECT_EQ(plan.MonthCell(month.Place).X, month.Cell.X);
        EXPECT_EQ(plan.MonthCell(month.Place).Y, month.Cell.Y);
        const TRect r = plan.MonthRect(m, month.Place);
        EXPECT_EQ(r.Left, month.Rect.Left);
        EXPECT_EQ(r.Top, month.Rect.Top);
        EXPECT_EQ(r.Right, month.Rect.Right);
        EXPECT_EQ(r.Bottom, month.Rect.Bottom);
    }
    const TRect page2 = plan.PageRect(m, 2);
    EXPECT_EQ(page2.Left, 426);
    EXPECT_EQ(page2.Top, 26);
    EXPECT_EQ(page2.Right, 426 + 384);
    EXPECT_EQ(page2.Bottom, 26 + 320);
    EXPECT_EQ(plan.PageCell(2).X, 52);
    EXPECT_EQ(plan.PageCell(2).Y, 1);
    EXPECT_EQ(plan.FirstMonth().X, 2025);
    EXPECT_EQ(plan.FirstMonth().Y, 11);
    EXPECT_EQ(plan.LastMonth().X, 2026);
    EXPECT_EQ(plan.LastMonth().Y, 4);
}

// The text layer on its own: the sheet text of the worked example, built without a widget.
TEST(SheetPlanText, BuiltWithoutAWidget) {
    TLayoutSettings s = Layout(2025, 11, 2, 2, 2, 1, 2, 6);
    s.DayW = 3;
    const TSheetPlan plan(s, TSheetPlan::LaidOutCount(s));
    TGregorianRules dates;
    TStringList sheet, page, month;
    BuildSheetText(plan, dates, sheet, page, month, nullptr);
    ASSERT_EQ(sheet.Count(), 22);
    std::string titles(102, ' ');
    titles.replace(23, 4, "2025");
    titles.replace(73, 4, "2026");
    EXPECT_EQ(sheet[1], titles);
    // November 2025 begins on a Saturday: its 1 stands in the last cell of its first week row.
    EXPECT_EQ(sheet[5].substr(27, 21), "                  1  ");
}

} // namespace
