/*
 * Overwrites three day colours, leaving DaysColor, Ink and the rest unchanged.
 */
#include "CalendarStyle.h"

void ApplyJapaneseLook(TCalendarStyle& style) {
    style.SaturdayColor = kJapaneseSaturdayBlue;
    style.SundayColor = clRed;
    style.HolidayColor = clRed;
}
