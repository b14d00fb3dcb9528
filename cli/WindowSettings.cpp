/*
 * Holds one table that ties each window control to a calendar property and a command-line option,
 * and turns a row's starting state into a number. Edits start from text, check boxes from a flag,
 * and InitialValue picks between them by the property's type.
 */
#include "WindowSettings.h"

#include "IntParse.h"
#include "Messages.h"

// Rows follow the order in which Calculate assigns the properties. Change kWindowSettingCount
// together with the rows: too many fail to compile, but too few leave empty rows at the end.
// QT_TRANSLATE_NOOP only marks the help for translation, so the table keeps the English text.
const std::array<TWindowSetting, kWindowSettingCount> WindowSettings = {{
    {cpStartYear, "Edit1", "StartYear", "start-year", "2025", false,
     QT_TRANSLATE_NOOP("CommandLine", "year of the first month")},
    {cpStartMonth, "Edit2", "StartMonth", "start-month", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "month of the first month")},
    {cpStartPoint, "Edit3", "StartPoint", "start-point", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "place of the first month in the first page")},
    {cpCount, "Edit4", "Count", "count", "12", false,
     QT_TRANSLATE_NOOP("CommandLine", "number of months")},
    {cpColB, "Edit5", "ColB", "col-b", "3", false,
     QT_TRANSLATE_NOOP("CommandLine", "columns of months in a page")},
    {cpRowB, "Edit6", "RowB", "row-b", "4", false,
     QT_TRANSLATE_NOOP("CommandLine", "rows of months in a page")},
    {cpColC, "Edit7", "ColC", "col-c", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "columns of pages in the sheet")},
    {cpRowC, "Edit8", "RowC", "row-c", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "rows of pages in the sheet")},
    {cpDayH, "Edit9", "DayH", "day-h", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "text lines per week row")},
    {cpDayW, "Edit10", "DayW", "day-w", "3", false,
     QT_TRANSLATE_NOOP("CommandLine", "characters per day cell")},
    {cpGapH, "Edit11", "GapH", "gap-h", "1", false,
     QT_TRANSLATE_NOOP("CommandLine", "blank lines around months and pages")},
    {cpGapW, "Edit12", "GapW", "gap-w", "2", false,
     QT_TRANSLATE_NOOP("CommandLine", "blank characters around months and pages")},
    {cpLines, "CheckBox1", "Lines", "lines", "", false,
     QT_TRANSLATE_NOOP("CommandLine", "grid lines over every month")},
    {cpSundayRed, "CheckBox2", "SundayRed", "sunday-red", "", true,
     QT_TRANSLATE_NOOP("CommandLine", "Sundays in red")},
    {cpHolidayRed, "CheckBox3", "Holiday", "holiday-red", "", true,
     QT_TRANSLATE_NOOP("CommandLine", "national holidays in red")},
    {cpCalendarOnly, "CheckBox4", "CalendarOnly", "calendar-only", "", true,
     QT_TRANSLATE_NOOP("CommandLine",
                       "draw on a white sheet; --no-calendar-only draws over the --underlay "
                       "picture")},
}};

// A switch gives 1 or 0 and ignores InitialText. An edit's text is parsed, so "2025" gives 2025,
// and text that does not convert gives 0.
std::int32_t TWindowSetting::InitialValue() const {
    if (IsSwitch()) return InitiallyTicked ? 1 : 0;
    return TryBytesToInt(InitialText).value_or(0);
}
