// The holidays and days off a command line asks for, as the day model takes them.
#pragma once

#include "CommandLine.h"

#include "DaySettings.h"

#include <functional>
#include <memory>
#include <string>

class TUserDays;

// The days of one days file (its path as given) from its contents, raising EDaysFileError.
using TDaysFileRead = std::function<std::shared_ptr<const TUserDays>(
    const std::string& path, const TDaysFileContents& contents)>;

// Reads every days file of the request, once, into its Contents.
void ReadDaysFiles(THolidayRequest& request);

// The law and the days files in the order given, each made by `read` from the contents read
// (or, for a request not read yet, from the file read now); a file that cannot be used raises
// EDaysFileError naming --days.
TDaySettings DaySettingsOf(const THolidayRequest& request, const TDaysFileRead& read);
