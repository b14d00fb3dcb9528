// The program's start, without Qt: parses the command line, answers --help and --version,
// writes the sheet text or the holiday list alone on the calendar core and the day model, and
// loads the Qt part (GuiMain.h) for everything else.
#include "GuiMain.h"

#include "CommandLine.h"
#include "DaySettingsOf.h"
#include "Messages.h"
#include "ProcessThreads.h"
#include "ProgramOutput.h"
#include "TextExport.h"

#include <climits>
#include <dlfcn.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The folder of this program, as the kernel knows it; empty when it cannot say.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

// A module of the program installed beside it (in its install tree), or in the build tree at
// `inBuild` from it. Only these two absolute places are looked at.
std::string PartPath(const std::string& file, const std::string& inBuild) {
    const std::string folder = ProgramFolder() + "/";
    std::string installed = folder;
    installed.append(CALENDARX_PARTS_FROM_BINDIR "/").append(file);
    std::string built = folder;
    built.append(inBuild);
    for (const std::string& candidate : {installed, built})
        if (access(candidate.c_str(), R_OK) == 0) return candidate;
    return installed;
}

// Reads an iCalendar days file with the module that links libical, loaded at the first such
// file; when it cannot be loaded, the Qt part (which links libical too) does the run.
void ReadICalendarWithModule(std::string_view text, const std::string& file, TUserDays& days) {
    static const TICalendarReader reader = []() -> TICalendarReader {
        const std::string path = PartPath(CALENDARX_ICAL_FILE, CALENDARX_ICAL_IN_BUILD);
        void* part = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        using TEntry = TICalendarReader (*)();
        const auto entry =
            part ? reinterpret_cast<TEntry>(dlsym(part, "CalendarxICalendarReader")) : nullptr;
        return entry ? entry() : nullptr;
    }();
    if (!reader) throw EQtPartRuns();
    reader(text, file, days);
}

int RunGuiPart(int argc, char* argv[], const TCommandLine& commandLine) {
    const std::string path = PartPath(CALENDARX_GUI_FILE, CALENDARX_GUI_FILE);
    void* part = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = part ? reinterpret_cast<TGuiEntry>(dlsym(part, kGuiEntryName)) : nullptr;
    if (!entry) {
        const char* reason = dlerror();
        ReportError(std::cerr, Message(QT_TRANSLATE_NOOP("CommandLine",
                                                         "cannot load the program's Qt part: %1"),
                                       {reason ? reason : path}));
        return kExitFailure;
    }
    return entry(argc, argv, commandLine);
}

int Run(int argc, char* argv[]) {
    GuardStandardDescriptors();
    TCommandLine commandLine;
    try {
        commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ECommandLineError& e) {
        ReportError(std::cerr, e.what());
        return kExitUsage;
    }
    TDescriptorSink standardOutput(STDOUT_FILENO);
    if (commandLine.Help) return PrintText(standardOutput, HelpText(), std::cerr);
    if (commandLine.Version) return PrintText(standardOutput, VersionText(), std::cerr);
    // Each days file is opened once, whichever part runs: a pipe has its bytes only once.
    ReadDaysFiles(commandLine.Holidays);
    if (RunsWithoutQt(commandLine)) {
        // Nothing when the Qt part must do the run to do it as it always has.
        if (const auto status =
                RunWithoutQt(commandLine, standardOutput, std::cerr, ReadICalendarWithModule))
            return *status;
    }
    return RunGuiPart(argc, argv, commandLine);
}

} // namespace

int main(int argc, char* argv[]) {
    WaitForOtherThreadsAtExit();
    const int status = Run(argc, argv);
    // The Qt part ends its application and waits for Qt's thread pool before it returns; the
    // pooled threads may still be on their way out then. They must be gone before the static
    // objects they use are destroyed (ProcessThreads.h).
    WaitForOtherThreadsToEnd();
    return status;
}
