// The command-line options of printing: --pdf, --svg and how the calendar goes on paper.
#pragma once

#include "PrintSettings.h"

#include <QString>
#include <optional>
#include <set>
#include <string>

struct TPrintOptions {
    std::optional<QString> PdfFile; // "-" for standard output
    std::optional<QString> SvgFile; // "-" for standard output
    TPrintSettings Settings;
};

// The checks that need all the options (`given` by name): the paper options only with --pdf,
// a margin that leaves room on the paper. Raises ECommandLineError.
void CheckPrintOptions(const TPrintOptions& options, const std::set<std::string>& given);
