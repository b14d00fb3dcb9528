// The day under a point of the picture, on the layout of the redraw's worked example: pages at
// (26, 26) and (426, 26), months in them at (16, 32), (200, 32), (16, 176) and (200, 176).
#include "TestCalendar.h"

#include <gtest/gtest.h>

namespace {

class DateAt : public ::testing::Test {
  protected:
    DateAt() {
        const std::pair<void (TCalendarX::*)(std::int32_t), std::int32_t> settings[] = {
            {&TCalendarX::SetStartYear, 2025},  {&TCalendarX::SetStartMonth, 11},
            {&TCalendarX::SetStartPoint, 2},    {&TCalendarX::SetRowB, 2},
            {&TCalendarX::SetColB, 2},          {&TCalendarX::SetColC, 2},
            {&TCalendarX::SetCount, 6},         {&TCalendarX::SetDayW, 3},
            {&TCalendarX::SetCalendarLeft, 10}, {&TCalendarX::SetCalendarTop, 10},
        };
        for (const auto& [set, value] : settings)
            (cal.*set)(value);
        cal.SetCalendarEnabled(true);
        cal.SetCalendarEnabled(false);
    }
    TestCalendar cal;
};

TEST_F(DateAt, DaysUnderPoints) {
    struct Case {
        int x, y;
        int year, month, day; // 0: no day
    };
    // A cell is 24 x 16 pixels from 3 pixels right of and 1 below the month's corner, after the
    // title and head lines.
    const Case cases[] = {
        {226 + 3 + 6 * 24, 58 + 1 + 2 * 16, 2025, 11, 1}, // Saturday of week row 1, its corner
        {226 + 3 + 6 * 24 + 20, 58 + 1 + 2 * 16 + 15, 2025, 11, 1},
        {226 + 3 + 5, 58 + 1 + 7 * 16 + 5, 2025, 11, 30},         // Sunday of week row 6
        {42 + 3 + 1 * 24 + 5, 202 + 1 + 2 * 16 + 5, 2025, 12, 1}, // place 3: December
        {442 + 3 + 5, 58 + 1 + 2 * 16 + 5, 2026, 2, 1},           // page 2, place 1
        {442 + 3 + 5, 202 + 1 + 6 * 16 + 5, 2026, 4, 26},         // page 2, place 3
        {226 + 3 + 5, 58 + 1 + 2 * 16 + 5, 0, 0, 0},              // before the 1st
        {226 + 3 + 5, 58 + 1 + 5, 0, 0, 0},                       // the title line
        {226 + 3 + 5, 58 + 1 + 16 + 5, 0, 0, 0},                  // the weekday heads
        {42 + 50, 58 + 50, 0, 0, 0},                              // place 1 of page 1: empty
        {442 + 200 + 50, 202 + 50, 0, 0, 0},                      // page 2, place 4 is past Count
        {30, 20, 0, 0, 0},                                        // the margin
        {226 + 2, 58 + 1 + 3 * 16 + 5, 0, 0, 0},                  // left of the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        TCalendarDate date;
        const bool found = cal.DateAt(c.x, c.y, date);
        EXPECT_EQ(found, c.day != 0);
        if (found) {
            EXPECT_EQ((std::array{date.Year, date.Month, date.Day}),
                      (std::array{c.year, c.month, c.day}));
        }
    }
}

} // namespace
