#include "GuiMain.h"

#include "ByteSink.h"
#include "Diagnostics.h"
#include "DisplayStart.h"
#include "Messages.h"
#include "PictureReaders.h"
#include "RunExports.h"
#include "RunTimes.h"
#include "ShiftJis.h"
#include "Translations.h"
#include "WindowStart.h"

#include <QApplication>
#include <QThreadPool>
#include <exception>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

// A variable that is set but empty counts as missing. QT_QPA_PLATFORM is enough alone, since a
// platform such as offscreen needs no display.
bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Made after the application, so ended before it on every return: the work queued on Qt's
// global thread pool (smooth scaling, picture reading) is done and its threads are told to end
// while everything they use is still there. main() then waits for them to be gone.
struct TPoolWaitedFor {
    TPoolWaitedFor() = default;
    TPoolWaitedFor(const TPoolWaitedFor&) = delete;
    TPoolWaitedFor& operator=(const TPoolWaitedFor&) = delete;
    ~TPoolWaitedFor() { QThreadPool::globalInstance()->waitForDone(); }
};

} // namespace

extern "C" __attribute__((visibility("default"))) int
CalendarxGuiMain(int argc, char* argv[], const TCommandLine& commandLine) {
    TDescriptorSink standardOutput(STDOUT_FILENO);
    TRunTimes& times = TRunTimes::Process();
    // The days are read and named as the window has always done it (TextConversions.h).

    if (commandLine.Exports()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!DisplayAvailable()) {
        ReportError(std::cerr,
                    Message(QT_TRANSLATE_NOOP(
                        "CommandLine",
                        "no display is available (DISPLAY and WAYLAND_DISPLAY are not set); run "
                        "it under xvfb-run, or export without a display with --text, --png, "
                        "--pdf, --svg, --info or --list-holidays")));
        return kExitFailure;
    }

    times.Mark("command line");
    InstallQtMessageFilter();
    std::optional<TDisplayStart> displayStart;
    if (!commandLine.Exports()) displayStart.emplace();
    // The arguments are the program's own, parsed already: Qt must not take --style or
    // -display from them.
    int qtArgc = 1;
    static char programName[] = "calendarx";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    QApplication app(qtArgc, qtArgv);
    const TPoolWaitedFor poolWaitedFor;
    // Where the window's choices are remembered: ~/.config/calendarx/calendarx.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("calendarx"));
    QCoreApplication::setApplicationName(QStringLiteral("calendarx"));
    displayStart.reset();
    InstallTranslations(app);
    RegisterPictureReaders();
    times.Mark("Qt start-up (application, platform plugin)");
    if (commandLine.Exports()) {
        TCalendarX calendar;
        const int status = RunExports(commandLine, calendar, standardOutput, std::cerr);
        if (commandLine.Verbose) std::cerr << times.Report() << std::flush;
        return status;
    }

    return RunWindow(commandLine, std::cerr);
}
