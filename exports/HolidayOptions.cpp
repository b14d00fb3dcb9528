#include "HolidayOptions.h"

#include "CommandLineRequests.h"
#include "DaySettingsOf.h"

#include "DaysFileQt.h"
#include "UserDays.h"

TDaySettings LoadDaySettings(const THolidayRequest& request) {
    return DaySettingsOf(request,
                         [](const std::string& path) { return ReadDaysFile(FileName(path)); });
}
