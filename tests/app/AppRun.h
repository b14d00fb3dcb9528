// Running the command line: in-process on a calendar of the test's own, or as the real program.
#pragma once

#include "CommandLine.h"
#include "RunExports.h"

#include "CalendarX.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <sstream>
#include <string>

struct TRunResult {
    // Stays -1 when RunProgram gives up on the process, so a test that expects a real exit status
    // fails.
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline QStringList Arguments(std::initializer_list<QString> arguments) { return arguments; }

// As the program runs its exports, on `calendar`; a command line that does not parse gives 2.
inline TRunResult RunInProcess(const QStringList& arguments, TCalendarX& calendar) {
    TRunResult result;
    std::ostringstream out;
    std::ostringstream err;
    try {
        const TCommandLine commandLine = ParseCommandLine(arguments);
        result.Status = RunExports(commandLine, calendar, out, err);
    } catch (const ECommandLineError& e) {
        // Only ECommandLineError becomes a status here; another exception leaves the function and
        // fails the calling test.
        ReportError(err, e.what());
        result.Status = kExitUsage;
    }
    result.Out = out.str();
    result.Err = err.str();
    return result;
}

// The calendar lives for this call alone. A test that wants to look at it after the run passes its
// own to the other overload.
inline TRunResult RunInProcess(const QStringList& arguments) {
    TCalendarX calendar;
    return RunInProcess(arguments, calendar);
}

// The real program, with no display and no Qt platform chosen.
inline TRunResult RunProgram(const QStringList& arguments, const QString& workingDirectory) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out of a copy of the test run's environment, so a display or platform set for the
    // tests cannot reach the child.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(CALENDARX_EXECUTABLE), arguments);
    TRunResult result;
    // waitForFinished also gives false when the program never started. Status then keeps -1, and
    // the second wait lets the killed process end before the QProcess is destroyed.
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

// Our own messages, without whatever Qt prints at start-up.
inline std::string OwnMessages(const std::string& err) {
    std::istringstream lines(err);
    std::string own;
    // rfind from position 0 matches only at the start of a line, so a Qt line that merely contains
    // the prefix is dropped.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("calendarx: ", 0) == 0) own += line + "\n";
    return own;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(data);
}

inline QStringList Entries(const QString& directory) {
    // Hidden entries count too, so a stray dot file shows up; sorting by name lets a test compare
    // the list directly.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
}
