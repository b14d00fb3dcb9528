// The exports of a designed calendar: its pages laid out from the calendar's layout and drawn
// into the --pdf, --svg and --png files asked for.
#pragma once

#include "CommandLine.h"

#include "SheetLayout.h"

#include <QByteArray>
#include <QString>
#include <ostream>
#include <utility>
#include <vector>

// Each file and its bytes, in the order of the exports ("-" for standard output). Warns on
// `err` once of characters the fonts lack. Raises ECommandLineError for what the command line
// asked that cannot be done (a paper too small, a photo that cannot be read), nothing written.
std::vector<std::pair<QString, QByteArray>>
DesignExports(const TCommandLine& commandLine, const TSheetLayout& layout, std::ostream& err);
