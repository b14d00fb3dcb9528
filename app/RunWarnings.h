// What a run that succeeds tells the user on standard error: what it drew differs from what was
// asked for.
#pragma once

#include "CommandLine.h"

#include "CalendarX.h"

#include <optional>
#include <string>
#include <vector>

// One line each, without the program's name: months that do not fit on the sheet, a font that is
// not installed, and no picture to draw over without CalendarOnly. `calendar` has been drawn
// with the command line.
std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TCalendarX& calendar);

// The warning for a font family that is not installed, naming the one used instead.
std::optional<std::string> FontWarning(const TFont& font);
