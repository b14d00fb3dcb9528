// The program's run with its window: what the command line asks of the window is checked before
// the window opens, then the window runs until it is closed.
#pragma once

#include "CommandLine.h"

#include <ostream>

// Says on err what the window will show otherwise than asked (a font that is not installed).
// Refuses, with one line on err and status 2, a picture (--underlay) that cannot be opened or
// does not begin as a file of its kind, and a layout whose pictures cannot be had; otherwise
// opens the window with the command line's settings, which then reads the picture as its Open
// command does, and returns the status it ends with.
int RunWindow(const TCommandLine& commandLine, std::ostream& err);
