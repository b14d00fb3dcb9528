/*
 * Prints errors and short texts, and keeps descriptors 0 to 2 from going to other files, for which
 * GuardStandardDescriptors has to run before the program opens any.
 */
#include "ProgramOutput.h"

#include "Messages.h"

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

void ReportError(std::ostream& err, std::string_view message) {
    std::string line(message);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    err << "calendarx: " << Printable(line) << '\n' << std::flush;
}

int PrintText(TByteSink& out, const std::string& text, std::ostream& err) {
    try {
        out.Write(text);
        // Closed inside the try, so that a failure to finish the output also gives kExitFailure.
        out.Close();
    } catch (const std::exception& e) {
        ReportError(err, e.what());
        return kExitFailure;
    }
    return kExitOk;
}

void GuardStandardDescriptors() {
    // Taken upwards: with 0 and 1 both closed, the first open gets 0 and the second 1.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as those below it are open.
        const int flags = descriptor == STDERR_FILENO ? O_WRONLY : O_RDONLY;
        open("/dev/null", flags); // held for the whole run
    }
}
