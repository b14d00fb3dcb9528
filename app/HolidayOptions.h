// The command-line options of holidays and days off: which law the national holidays follow,
// the user's days files, and the listing of the named days of the months laid out.
#pragma once

#include "PrintOptions.h"

#include "DaySettings.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

struct THolidayOptions {
    THolidayLaw Law = THolidayLaw::BuiltIn;
    std::vector<QString> DaysFiles; // in the order given
    bool List = false;              // --list-holidays, to standard output
    bool Json = false;              // the listing as JSON
};

// A holiday option with a value it does not accept; the message is one line.
class EHolidayOptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether `name` ("--holidays" ...) is a holiday option.
bool IsHolidayOption(const QString& name);
// Takes the option's value into `options`. Raises EHolidayOptionError for a value it refuses.
void ParseHolidayOption(const QString& name, const TOptionValues& values, THolidayOptions& options);
// The checks that need all the options: --json lists. Raises EHolidayOptionError.
void CheckHolidayOptions(const THolidayOptions& options);

// The law asked for and the days files read, in order. Raises EDaysFileError for the first file
// that cannot be used, its message prefixed with "--days ".
TDaySettings LoadDaySettings(const THolidayOptions& options);

// The options' lines for --help.
std::string HolidayOptionsHelp();
