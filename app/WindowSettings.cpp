/*
 * Holds the window's starting settings as one table of text and tick marks, and turns a row into
 * the number the calendar starts with. The stored window's fonts are built here too, from a family
 * and a pixel height.
 */
#include "WindowSettings.h"

#include "IntConv.h"

// The array's size is fixed by kWindowSettingCount: a row too many does not compile, while a row
// too few leaves an empty one at the end. The sixteen rows are twelve edit boxes with a text and
// four check boxes with a tick.
const std::array<TWindowSetting, kWindowSettingCount> WindowSettings = {{
    {cpStartYear, "Edit1", "StartYear", "start-year", "2025", false, "year of the first month"},
    {cpStartMonth, "Edit2", "StartMonth", "start-month", "1", false, "month of the first month"},
    {cpStartPoint, "Edit3", "StartPoint", "start-point", "1", false,
     "place of the first month in the first page"},
    {cpCount, "Edit4", "Count", "count", "12", false, "number of months"},
    {cpColB, "Edit5", "ColB", "col-b", "3", false, "columns of months in a page"},
    {cpRowB, "Edit6", "RowB", "row-b", "4", false, "rows of months in a page"},
    {cpColC, "Edit7", "ColC", "col-c", "1", false, "columns of pages in the sheet"},
    {cpRowC, "Edit8", "RowC", "row-c", "1", false, "rows of pages in the sheet"},
    {cpDayH, "Edit9", "DayH", "day-h", "1", false, "text lines per week row"},
    {cpDayW, "Edit10", "DayW", "day-w", "3", false, "characters per day cell"},
    {cpGapH, "Edit11", "GapH", "gap-h", "1", false, "blank lines around months and pages"},
    {cpGapW, "Edit12", "GapW", "gap-w", "2", false, "blank characters around months and pages"},
    {cpLines, "CheckBox1", "Lines", "lines", "", false, "grid lines over every month"},
    {cpSundayRed, "CheckBox2", "SundayRed", "sunday-red", "", true, "Sundays in red"},
    {cpHolidayRed, "CheckBox3", "Holiday", "holiday-red", "", true, "national holidays in red"},
    {cpCalendarOnly, "CheckBox4", "CalendarOnly", "calendar-only", "", true,
     "picture sized to the sheet, white; off: a blank 105 x 105"},
}};

// A switch answers from its tick alone, so its empty text is not parsed: "SundayRed" gives 1,
// "Lines" 0. The other rows parse their text, "2025" to 2025.
std::int32_t TWindowSetting::InitialValue() const {
    if (IsSwitch()) return InitiallyTicked ? 1 : 0;
    return StrToInt(
        QString::fromUtf8(InitialText.data(), static_cast<qsizetype>(InitialText.size())));
}

TFont StoredFont(const QString& family, int pixels) {
    TFont font;
    font.SetName(family);
    font.SetHeight(-pixels);
    font.SetCharset(SHIFTJIS_CHARSET);
    font.SetColor(clWindowText);
    font.SetStyle(0);
    return font;
}

TFont TextBoxFont() { return StoredFont(QStringLiteral("ＭＳ ゴシック"), 16); }
