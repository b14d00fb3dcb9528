/*
 * Reads the requested days files in order into new settings; an EDaysFileError is rethrown with
 * the option's name in front, other exceptions pass unchanged.
 */
#include "HolidayOptions.h"

#include "CommandLineRequests.h"

#include "DaysFile.h"
#include "UserDays.h"

TDaySettings LoadDaySettings(const THolidayRequest& request) {
    TDaySettings settings;
    settings.Law = request.Law;
    for (const std::string& path : request.DaysFiles) {
        try {
            settings.Files.push_back(ReadDaysFile(FileName(path)));
        } catch (const EDaysFileError& e) {
            throw EDaysFileError(std::string("--days ") + e.what());
        }
    }
    return settings;
}
