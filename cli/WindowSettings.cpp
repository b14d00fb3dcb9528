/*
 * Holds the table that ties each calendar property to its command-line option, its initial state
 * in the window and its help text, so that the window and the command line start from the same
 * values. InitialValue turns a row into the number the property starts with.
 */
#include "WindowSettings.h"

#include "IntParse.h"
#include "Messages.h"

// The array's size is fixed by kWindowSettingCount: a row too many does not compile, but a missing
// one leaves an empty entry at the end, so the count must change with the rows. Help is only
// marked for translation here and stays English in the table.
const std::array<TWindowSetting, kWindowSettingCount> WindowSettings = {{
    {cpStartYear, "start-year", "2025", false,
     QT_TRANSLATE_NOOP("CommandLine", "year of the first month")},
    {cpStartMonth, "start-month", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "month of the first month")},
    {cpStartPoint, "start-point", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "place of the first month in the first page")},
    {cpCount, "count", "12", false, QT_TRANSLATE_NOOP("CommandLine", "number of months")},
    {cpColB, "col-b", "3", false, QT_TRANSLATE_NOOP("CommandLine", "columns of months in a page")},
    {cpRowB, "row-b", "4", false, QT_TRANSLATE_NOOP("CommandLine", "rows of months in a page")},
    {cpColC, "col-c", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "columns of pages in the sheet")},
    {cpRowC, "row-c", "1", false, QT_TRANSLATE_NOOP("CommandLine", "rows of pages in the sheet")},
    {cpDayH, "day-h", "1", false, QT_TRANSLATE_NOOP("CommandLine", "text lines per week row")},
    {cpDayW, "day-w", "3", false, QT_TRANSLATE_NOOP("CommandLine", "characters per day cell")},
    {cpGapH, "gap-h", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "blank lines around months and pages")},
    {cpGapW, "gap-w", "2", false,
     QT_TRANSLATE_NOOP("CommandLine", "blank characters around months and pages")},
    {cpLines, "lines", "", false, QT_TRANSLATE_NOOP("CommandLine", "grid lines over every month")},
    {cpSundayRed, "sunday-red", "", true, QT_TRANSLATE_NOOP("CommandLine", "Sundays in red")},
    {cpHolidayRed, "holiday-red", "", true,
     QT_TRANSLATE_NOOP("CommandLine", "national holidays in red")},
    {cpCalendarOnly, "calendar-only", "", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "draw on a white sheet; --no-calendar-only draws over the --underlay "
                       "picture")},
}};

std::int32_t TWindowSetting::InitialValue() const {
    // Switches are answered first, as their InitialText is empty and holds no number to convert.
    if (IsSwitch()) return InitiallyTicked ? 1 : 0;
    // "2025" gives 2025; a text that is no number gives 0 instead of failing.
    return TryBytesToInt(InitialText).value_or(0);
}
