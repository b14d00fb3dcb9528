// How a calendar looks beyond its properties: colours by kind of day, the first day of the week,
// the year and month titles, the names of named days in their cells, and today's cell framed.
// The default style is the calendar's own look, with nothing added.
#pragma once

#include "CivilDate.h"
#include "Titles.h"
#include "Types.h"
#include "WeekStart.h"

#include <cstdint>
#include <optional>

// The blue of Saturdays in the Japanese look: dark enough to read in print.
inline constexpr TColor kJapaneseSaturdayBlue = 0x0050C8;

struct TCalendarStyle {
    // Saturdays: none leaves them weekdays. Sundays (with SundayRed) and holidays (with
    // HolidayRed): none keeps them red. User days (with HolidayRed): none gives them the
    // holidays' colour. Ink: everything else (text and grid); none keeps the font's colour
    // and the black pen.
    std::optional<TColor> SaturdayColor;
    std::optional<TColor> SundayColor;
    std::optional<TColor> HolidayColor;
    std::optional<TColor> DaysColor;
    std::optional<TColor> Ink;
    TWeekStart WeekStart = TWeekStart::Sunday;
    TYearTitle YearTitle = TYearTitle::Plain;
    TMonthTitle MonthTitle = TMonthTitle::Plain;
    // The names of a day's holidays and user days in the lines below its number (DayH 2 on).
    bool Notes = false;
    // The day whose cell the picture frames.
    std::optional<TCivilDate> Today;

    bool operator==(const TCalendarStyle&) const = default;
    bool IsDefault() const { return *this == TCalendarStyle{}; }
    // Whether a month's picture needs more than the default ink: colours, columns, notes or
    // today's frame (titles only change the text).
    bool StylesMonths() const {
        return SaturdayColor || SundayColor || HolidayColor || DaysColor || Ink ||
               WeekStart != TWeekStart::Sunday || Notes || Today;
    }
};

// "japanese": Saturdays blue, Sundays and holidays red.
void ApplyJapaneseLook(TCalendarStyle& style);
