// --list-holidays: the named days (holidays and the user's days) of the months the calendar
// laid out, by date.
#pragma once

#include "CommandLine.h"

#include "CalendarX.h"

#include <QByteArray>

// One line a day, "2027-01-01<TAB>元日<TAB>national": in UTF-8 ending in LF, or in Shift-JIS
// ending in CR LF.
QByteArray HolidayListText(TCalendarX& calendar, TTextEncoding encoding);
// The same as a JSON array of {"date", "name", "kind", "source"} objects, one a line, UTF-8.
QByteArray HolidayListJson(TCalendarX& calendar);
