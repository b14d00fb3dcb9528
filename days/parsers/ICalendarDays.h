// Days from iCalendar (.ics): the all-day events (DTSTART;VALUE=DATE) with the days up to their
// DTEND, their recurrence rules (RRULE by day, week, month or year, with EXDATE and RDATE) and
// SUMMARY as the name, read with libical. Events at a time of day are no days off and are
// passed over.
#pragma once

#include <string>
#include <string_view>

class TUserDays;

// `text` is UTF-8. Raises EDaysFileError naming `file` and, for an event, the line it begins on.
void ReadICalendarDays(std::string_view text, const std::string& file, TUserDays& days);
