// What the program says and how it ends, before and after it knows whether it needs Qt.
#pragma once

#include "ByteSink.h"

#include <ostream>
#include <string>
#include <string_view>

enum TExitStatus : int {
    kExitOk = 0,
    kExitFailure = 1, // drawing or writing failed, or no display
    kExitUsage = 2,   // a command line that cannot be carried out
};

// "calendarx: " and the message on one line, Printable (Messages.h): a line break in it as a
// blank.
void ReportError(std::ostream& err, std::string_view message);

// Writes text (help, version) to out and closes it; a failure is reported on err (1).
int PrintText(TByteSink& out, const std::string& text, std::ostream& err);

// A standard descriptor left closed would be taken by the next file opened, so that output or
// messages meant for it would land in that file. Each closed one is held by /dev/null: read-only
// for standard output, so that writing to it still fails ("Bad file descriptor").
void GuardStandardDescriptors();
