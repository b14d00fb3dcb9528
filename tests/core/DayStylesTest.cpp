// Monday-first columns and notes cut to the cell.
#include "CellNote.h"
#include "WeekStart.h"

#include "Sjis.h"

#include <gtest/gtest.h>

TEST(WeekStart, MondayFirstPutsSundayLast) {
    const std::int32_t mondayFirst[7] = {2, 3, 4, 5, 6, 7, 1};
    for (std::int32_t column = 1; column <= 7; ++column) {
        EXPECT_EQ(WeekdayAtColumn(column, TWeekStart::Sunday), column);
        EXPECT_EQ(WeekdayAtColumn(column, TWeekStart::Monday), mondayFirst[column - 1]);
        EXPECT_EQ(ColumnOfWeekday(mondayFirst[column - 1], TWeekStart::Monday), column);
    }
    EXPECT_EQ(WeekStartNamed("monday"), TWeekStart::Monday);
    EXPECT_EQ(WeekStartNamed("Mon"), std::nullopt);
}

TEST(CellNote, CutBetweenWholeCharacters) {
    const std::string name = Sjis("スポーツの日");
    struct Case {
        std::size_t columns;
        const char* expected;
    };
    const Case cases[] = {
        {0, ""},
        {1, ""},
        {2, "ス"},
        {3, "ス"},
        {7, "スポー"},
        {12, "スポーツの日"},
        {40, "スポーツの日"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutToColumns(name, c.columns), Sjis(c.expected))
            << c.columns;
    // Single-byte characters and a lone lead byte at the end take one column each.
    EXPECT_EQ(CutToColumns("Day 1", 3), "Day");
    EXPECT_EQ(CutToColumns(std::string("A\x93"), 2), std::string("A\x93"));
}
