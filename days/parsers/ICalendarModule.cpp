// The iCalendar reader as a module of its own, which the program without Qt loads only for an
// iCalendar days file: libical and ICU stay unloaded otherwise.
#include "DaysFile.h"
#include "ICalendarDays.h"

extern "C" __attribute__((visibility("default"))) TICalendarReader CalendarxICalendarReader() {
    return &ReadICalendarDays;
}
