// How a calendar looks beyond its properties: colours by kind of day, the first day of the week,
// the year and month titles, the names of named days in their cells, and today's cell framed.
// The default style is the calendar's own look, with nothing added.
#pragma once

#include "CivilDate.h"
#include "NoteFields.h"
#include "Titles.h"
#include "Types.h"
#include "WeekStart.h"

#include <array>
#include <cstddef>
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
    // The year title followed by the year's 干支 ("2027 丁未"), where it fits.
    bool YearKanshi = false;
    // What the lines below a day's number show (DayH 2 on): none, or its holidays' and user
    // days' names and the fields of its almanac.
    TNoteFields Notes;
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

// The colours of a style, in the order of the command line's help, the window's menu and the
// settings.
enum class TStyleColor { Saturday, Sunday, Holiday, Days, Ink };

struct TStyleColorRule {
    TStyleColor Kind;
    const char* Option;     // the command line's option, without its dashes
    const char* SettingKey; // where the window remembers it
    std::optional<TColor> TCalendarStyle::*Member;
    // What the colour dialog offers while the colour is not set: the colour such days are drawn
    // in once coloured, `Default`, or where `FallsBackTo` is set, that colour as the style has it.
    TColor Default;
    std::optional<TStyleColor> FallsBackTo;
};

inline constexpr std::array<TStyleColorRule, 5> kStyleColors = {{
    {TStyleColor::Saturday, "saturday-color", "SaturdayColor", &TCalendarStyle::SaturdayColor,
     kJapaneseSaturdayBlue, std::nullopt},
    {TStyleColor::Sunday, "sunday-color", "SundayColor", &TCalendarStyle::SundayColor, clRed,
     std::nullopt},
    {TStyleColor::Holiday, "holiday-color", "HolidayColor", &TCalendarStyle::HolidayColor, clRed,
     std::nullopt},
    {TStyleColor::Days, "days-color", "DaysColor", &TCalendarStyle::DaysColor, clRed,
     TStyleColor::Holiday},
    {TStyleColor::Ink, "ink", "Ink", &TCalendarStyle::Ink, clBlack, std::nullopt},
}};

inline const TStyleColorRule& StyleColorRule(TStyleColor color) {
    return kStyleColors[static_cast<std::size_t>(color)];
}
inline std::optional<TColor>& StyleColor(TCalendarStyle& style, TStyleColor color) {
    return style.*StyleColorRule(color).Member;
}
inline const std::optional<TColor>& StyleColor(const TCalendarStyle& style, TStyleColor color) {
    return style.*StyleColorRule(color).Member;
}
// The style's colour, or its default (TStyleColorRule).
TColor StyleColorOrDefault(const TCalendarStyle& style, TStyleColor color);
