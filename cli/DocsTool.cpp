// Writes the manual page and the bash completion of calendarx from its option table, in
// English, at build time: calendarx_docs MANPAGE COMPLETION
#include "BashCompletion.h"
#include "CommandLineOptions.h"
#include "Language.h"
#include "ManPage.h"
#include "ProgramDoc.h"

#include <fstream>
#include <iostream>

namespace {

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) std::cerr << "calendarx_docs: cannot write " << path << "\n";
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: calendarx_docs MANPAGE COMPLETION\n";
        return 2;
    }
    // The sources' language, whatever the locale of the build.
    SetMessageLanguage("");
    TCommandLineParse parse;
    const TOptionTable table = CommandLineOptions(parse);
    const bool written = WriteFile(argv[1], ManPage(table, ProgramDoc(), CALENDARX_VERSION)) &&
                         WriteFile(argv[2], BashCompletion(table));
    return written ? 0 : 1;
}
