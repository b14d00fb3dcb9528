// The program's run without a window: draw once, write the exports, exit.
#pragma once

#include "CommandLine.h"

#include "CalendarX.h"

#include <ostream>
#include <string_view>

enum TExitStatus : int {
    kExitOk = 0,
    kExitFailure = 1, // drawing or writing failed, or no display
    kExitUsage = 2,   // a command line that cannot be carried out
};

// "calendarx: " and the message on one line.
void ReportError(std::ostream& err, std::string_view message);

// Applies the command line to the calendar and writes what it asks for. A platform error while
// drawing or writing is reported on err as one line; nothing is written then. Returns the exit
// status.
int RunExports(const TCommandLine& commandLine, TCalendarX& calendar, std::ostream& out,
               std::ostream& err);
