// What a run that succeeds tells the user on standard error: what it drew differs from what was
// asked for.
#pragma once

#include "CommandLine.h"

#include "SheetLayout.h"

#include <string>
#include <vector>

// One line each, without the program's name: months that do not fit on the sheet, a font that is
// not installed or lacks the calendar's characters, and no picture to draw over without
// CalendarOnly, and months an underlay cuts off. `layout` has been drawn with the command line.
std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TSheetLayout& layout);

// The warnings for a font family that is not installed, naming the one used instead, and for
// one without the calendar's characters.
std::vector<std::string> FontWarnings(const TFontRequest& request);
