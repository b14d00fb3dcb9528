/*
 * Turns a holiday request into day settings in two steps: ReadDaysFiles fills Contents, and
 * DaySettingsOf passes each path with its contents to `read`.
 */
#include "DaySettingsOf.h"

#include "DaysFileError.h"
#include "UserDays.h"

void ReadDaysFiles(THolidayRequest& request) {
    // Cleared first, so reading again does not shift the pairing by index with DaysFiles.
    request.Contents.clear();
    for (const std::string& path : request.DaysFiles)
        request.Contents.push_back(ReadDaysFileContents(path));
}

TDaySettings DaySettingsOf(const THolidayRequest& request, const TDaysFileRead& read) {
    TDaySettings settings;
    settings.Law = request.Law;
    for (std::size_t i = 0; i < request.DaysFiles.size(); ++i) {
        const std::string& path = request.DaysFiles[i];
        try {
            // An index past Contents means that this file was not read beforehand.
            settings.Files.push_back(read(path, i < request.Contents.size()
                                                    ? request.Contents[i]
                                                    : ReadDaysFileContents(path)));
        } catch (const EDaysFileError& e) {
            throw EDaysFileError(std::string("--days ") + e.what());
        }
    }
    return settings;
}
