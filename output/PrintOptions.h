// The command-line options of printing: --pdf, --svg and how the calendar goes on paper.
#pragma once

#include "PrintSettings.h"

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

struct TPrintOptions {
    std::optional<QString> PdfFile; // "-" for standard output
    std::optional<QString> SvgFile; // "-" for standard output
    TPrintSettings Settings;
};

// A print option with a value it does not accept; the message is one line.
class EPrintOptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The option's value (asked with a description of what it takes) or, for a switch, nothing:
// raises the command line's own error when the value is missing or attached to a switch.
struct TOptionValues {
    std::function<QString(const std::string& what)> Value;
    std::function<void()> NoValue;
};

// Appends a line of --help: the option at the left, its description from the 24th column.
void AppendHelpLine(std::string& text, const std::string& left, const std::string& right);

// Whether `name` ("--paper" ...) is a print option.
bool IsPrintOption(const QString& name);
// Takes the option's value into `options`. Raises EPrintOptionError for a value it refuses.
void ParsePrintOption(const QString& name, const TOptionValues& values, TPrintOptions& options);
// The checks that need all the options: a margin that leaves room on the paper. Raises
// EPrintOptionError.
void CheckPrintOptions(const TPrintOptions& options);

// The options' lines for --help.
std::string PrintOptionsHelp();
