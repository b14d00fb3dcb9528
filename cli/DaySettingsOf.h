// The holidays and days off a command line asks for, as the day model takes them.
#pragma once

#include "CommandLine.h"

#include "DaySettings.h"

#include <functional>
#include <memory>
#include <string>

class TUserDays;

// Reads one days file (its path as given), raising EDaysFileError.
using TDaysFileRead = std::function<std::shared_ptr<const TUserDays>(const std::string& path)>;

// The law and the days files in the order given, each read by `read`; a file that cannot be
// used raises EDaysFileError naming --days.
TDaySettings DaySettingsOf(const THolidayRequest& request, const TDaysFileRead& read);
