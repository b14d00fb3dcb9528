// The months placed on the sheet, against the months the sheet text really shows, and the
// warning for those left out.
#include "CalendarX.h"
#include "RunWarnings.h"

#include "ShiftJis.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

namespace {

struct TLayout {
    const char* Name;
    std::int32_t StartPoint; // set while the page holds 12 x 12 places, so any place is kept
    std::int32_t RowB, ColB, RowC, ColC, Count;
    std::int32_t Placed;
    std::string Warning; // empty: none
};

void PrintTo(const TLayout& layout, std::ostream* os) { *os << layout.Name; }

const TLayout kLayouts[] = {
    {"Defaults", 1, 4, 3, 1, 1, 12, 12, ""},
    {"CountBeyondOnePage", 1, 4, 3, 1, 1, 24, 12,
     "12 of the 24 months do not fit in 1 page of 4 x 3; add pages with --col-c or --row-c"},
    {"FirstPageFromPlace5", 5, 4, 3, 1, 2, 24, 20,
     "4 of the 24 months do not fit in 2 pages of 4 x 3 starting at place 5; add pages with "
     "--col-c or --row-c"},
    {"LastPlaceOfTheFirstPage", 12, 4, 3, 2, 1, 24, 13,
     "11 of the 24 months do not fit in 2 pages of 4 x 3 starting at place 12; add pages with "
     "--col-c or --row-c"},
    // StartPoint 10 stays when RowB drops to 2: the first page holds no month.
    {"StartPointBeyondThePage", 10, 2, 3, 1, 2, 12, 6,
     "6 of the 12 months do not fit in 2 pages of 2 x 3 starting at place 10; add pages with "
     "--col-c or --row-c"},
    {"StartPointBeyondTheOnlyPage", 10, 2, 3, 1, 1, 1, 0,
     "1 of the 1 month does not fit in 1 page of 2 x 3 starting at place 10; add pages with "
     "--col-c or --row-c"},
    {"ExactlyFull", 3, 2, 2, 2, 2, 14, 14, ""},
    {"OneMonthPagesFullSheet", 1, 1, 1, 12, 12, 144, 144, ""},
};

class Placement : public testing::TestWithParam<TLayout> {};

// Every month has one weekday head 日 (Sunday); nothing else in the text is a kanji.
int MonthsInSheetText(const TCalendarX& calendar) {
    int months = 0;
    for (const std::string& line : calendar.SheetLines().Lines()) {
        const QString text = SjisToUnicode(line);
        months += static_cast<int>(text.count(QStringLiteral("日")));
    }
    return months;
}

} // namespace

TEST_P(Placement, CountsTheMonthsOnTheSheet) {
    const TLayout& layout = GetParam();
    TCalendarX calendar;
    calendar.Canvas().Font().Assign(Font8x16());
    calendar.SetRowB(12);
    calendar.SetColB(12);
    calendar.SetStartPoint(layout.StartPoint);
    calendar.SetRowB(layout.RowB);
    calendar.SetColB(layout.ColB);
    calendar.SetRowC(layout.RowC);
    calendar.SetColC(layout.ColC);
    calendar.SetCount(layout.Count);
    calendar.SetCalendarEnabled(true);
    ASSERT_EQ(calendar.StartPoint(), layout.StartPoint);

    EXPECT_EQ(calendar.Plan().Placed(), layout.Placed);
    EXPECT_EQ(MonthsInSheetText(calendar), layout.Placed);

    const std::vector<std::string> warnings = RunWarnings(DefaultCommandLine(), calendar.Layout());
    if (layout.Warning.empty()) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings.front(), layout.Warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Placement, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<TLayout>& info) {
                             return std::string(info.param.Name);
                         });
