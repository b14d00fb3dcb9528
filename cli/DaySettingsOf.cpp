/*
 * Builds the day settings by reading the days files in order; the first that fails ends the work,
 * its message prefixed with --days.
 */
#include "DaySettingsOf.h"

#include "DaysFileError.h"
#include "UserDays.h"

TDaySettings DaySettingsOf(const THolidayRequest& request, const TDaysFileRead& read) {
    TDaySettings settings;
    settings.Law = request.Law;
    for (const std::string& path : request.DaysFiles) {
        try {
            settings.Files.push_back(read(path));
        } catch (const EDaysFileError& e) {
            throw EDaysFileError(std::string("--days ") + e.what());
        }
    }
    return settings;
}
