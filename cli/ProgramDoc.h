// What --help and the manual page say around the options: the synopsis, the description, the
// exit status, the environment, examples. In the user's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TProgramDoc {
    std::string Summary;                  // the manual's NAME line, after "calendarx - "
    std::string Synopsis;                 // "[OPTION]... [[MONTH] YEAR]"
    std::vector<std::string> Description; // paragraphs
    std::vector<std::string> Usage;       // paragraphs on how options are written
    std::string ExitStatus;
    std::vector<std::pair<std::string, std::string>> Environment; // variable, what it does
    std::vector<std::pair<std::string, std::string>> Examples;    // command, what it does
    std::vector<std::string> SeeAlso;                             // "cal(1)"
};

TProgramDoc ProgramDoc();
