/*
 * Gives a style its Japanese colours and resolves a colour the style leaves unset through the rule
 * table.
 */
#include "CalendarStyle.h"

void ApplyJapaneseLook(TCalendarStyle& style) {
    style.SaturdayColor = kJapaneseSaturdayBlue;
    style.SundayColor = clRed;
    style.HolidayColor = clRed;
}

TColor StyleColorOrDefault(const TCalendarStyle& style, TStyleColor color) {
    const TStyleColorRule& rule = StyleColorRule(color);
    if (const std::optional<TColor>& own = StyleColor(style, color)) return *own;
    // Unset user days take the holidays' colour, and clRed when that is unset too.
    return rule.FallsBackTo ? StyleColorOrDefault(style, *rule.FallsBackTo) : rule.Default;
}
