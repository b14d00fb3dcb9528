/*
 * Hands DaySettingsOf a reader that names each days file by its path and parses iCalendar through
 * ReadICalendarDays.
 */
#include "HolidayOptions.h"

#include "CommandLineRequests.h"
#include "DaySettingsOf.h"

#include "ICalendarDays.h"
#include "UserDays.h"

TDaySettings LoadDaySettings(const THolidayRequest& request) {
    return DaySettingsOf(request, [](const std::string& path, const TDaysFileContents& contents) {
        return DaysFileOf(FileName(path).toStdString(), contents, ReadICalendarDays);
    });
}
