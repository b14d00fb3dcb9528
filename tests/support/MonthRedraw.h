// One month as the program draws it: the widget laid out as a sheet of that month alone and
// redrawn once, the month's picture cut from the widget's picture at the month's rectangle, and
// its text from the sheet text at the month's place.
#pragma once

#include "CalendarX.h"

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

struct TRedrawnMonth {
    // (MonthWidth + 1) x (MonthHeight + 1): the month with the grid's pixel past it.
    QImage Picture;
    // MonthRows lines of MonthCols bytes.
    std::vector<std::string> Lines;
};

// Switches drawing off, lays the calendar out as the one month on one page of one place, drawn
// on its picture alone (CalendarOnly), redraws once and switches drawing off again. Every other
// setting is the calendar's; its gaps must be at least 1 for the grid's pixel past the month.
TRedrawnMonth RedrawMonth(TCalendarX& calendar, std::int32_t year, std::int32_t month);

// The lines drawn one under the other from the month text's corner on white in `font`, on a
// month picture of the calendar's last metrics: the month as its text pass alone draws it.
QImage MonthTextPicture(const TCalendarX& calendar, const std::vector<std::string>& lines,
                        const TFont& font);
