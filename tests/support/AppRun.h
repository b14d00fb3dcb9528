// Running the command line: in-process on a calendar of the test's own, or as the real program.
#pragma once

#include "CommandLine.h"
#include "CommandLineRequests.h"
#include "RunExports.h"

#include "CalendarX.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

struct TRunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline QStringList Arguments(std::initializer_list<QString> arguments) { return arguments; }

// As the program runs its exports, on `calendar`; a command line that does not parse gives 2.
inline TRunResult RunInProcess(const QStringList& arguments, TCalendarX& calendar) {
    TRunResult result;
    TStringSink out;
    std::ostringstream err;
    try {
        const TCommandLine commandLine = ParseCommandLine(arguments);
        result.Status = RunExports(commandLine, calendar, out, err);
    } catch (const ECommandLineError& e) {
        ReportError(err, e.what());
        result.Status = kExitUsage;
    }
    result.Out = out.Text();
    result.Err = err.str();
    return result;
}

inline TRunResult RunInProcess(const QStringList& arguments) {
    TCalendarX calendar;
    return RunInProcess(arguments, calendar);
}

// Where the real program's standard output goes; a pipe the test reads by default.
struct TProgramOutput {
    QString File = {};   // a file (such as /dev/full) instead of the pipe
    bool Append = false; // to the end of File, as the shell's >> does
    bool Closed = false; // no standard output at all
};

// Variables set for a run, as name and value.
using TEnvironment = std::vector<std::pair<QString, QString>>;

// The real program, with no display, no Qt platform chosen, no XDG_RUNTIME_DIR and the C locale,
// as in a root shell, cron or CI, but for the variables given.
inline TRunResult RunProgram(const QStringList& arguments, const QString& workingDirectory,
                             const TProgramOutput& output = {},
                             const TEnvironment& variables = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    if (!output.File.isEmpty())
        process.setStandardOutputFile(output.File,
                                      output.Append ? QIODevice::Append : QIODevice::Truncate);
    if (output.Closed) process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    process.start(QStringLiteral(CALENDARX_EXECUTABLE), arguments);
    TRunResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.Err = "crashed or timed out: " + process.readAllStandardError().toStdString();
        return result;
    }
    result.Status = process.exitCode();
    result.Out = process.readAllStandardOutput().toStdString();
    result.Err = process.readAllStandardError().toStdString();
    return result;
}

// The program opening its window on Qt's offscreen platform (unless the variables choose
// another), saving it to "shot.png" in the folder once it is on the screen, and ending.
inline TRunResult RunWindowProgram(const QStringList& arguments, const QString& workingDirectory,
                                   TEnvironment variables = {}) {
    variables.insert(variables.begin(),
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                      {QStringLiteral("CALENDARX_SCREENSHOT"),
                       QDir(workingDirectory).filePath(QStringLiteral("shot.png"))}});
    return RunProgram(arguments, workingDirectory, {}, variables);
}

// Readable failure messages for names and lists of names.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(data);
}

inline QStringList Entries(const QString& directory) {
    // System: FIFOs, devices and sockets too.
    return QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The message of a command line that does not parse, or "parsed".
template <typename Arguments> std::string Refusal(const Arguments& arguments) {
    try {
        ParseCommandLine(arguments);
    } catch (const ECommandLineError& e) {
        return e.what();
    }
    return "parsed";
}

// A command line refused before anything is written: exit 2, one line "calendarx: ..." holding
// every part of `said`, nothing on standard output and nothing left in the folder.
inline void ExpectRefused(const TRunResult& run, const std::vector<std::string>& said,
                          const QString& folder) {
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_EQ(run.Err.rfind("calendarx: ", 0), 0u) << run.Err;
    for (const std::string& part : said)
        EXPECT_NE(run.Err.find(part), std::string::npos) << part << " in " << run.Err;
    EXPECT_EQ(Entries(folder), QStringList());
}
