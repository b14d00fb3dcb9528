// The holidays and days off the command line asks for, as the calendar takes them.
#pragma once

#include "CommandLine.h"

#include "DaySettings.h"

// The law asked for and the days files read, in order. Raises EDaysFileError for the first file
// that cannot be used, its message prefixed with "--days ".
TDaySettings LoadDaySettings(const THolidayRequest& request);
