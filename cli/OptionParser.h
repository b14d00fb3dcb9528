// Walks the arguments of a command line over an option table: "--name value", "--name=value",
// "--no-name" for a negatable switch, "--" ending the options, and the operands.
#pragma once

#include "OptionTable.h"

#include <set>
#include <string>
#include <vector>

struct TParsedArguments {
    std::vector<std::string> Operands; // the arguments that are not options, in order
    std::set<std::string> Given;       // the options given, by name ("--paper")
};

// Runs the action of every option given, in order, and stops after one that ends parsing.
// Raises ECommandLineError for an unknown option, a missing value and a value given to a
// switch; the actions raise it for a value they refuse.
TParsedArguments ParseOptions(const TOptionTable& table, const std::vector<std::string>& arguments);
