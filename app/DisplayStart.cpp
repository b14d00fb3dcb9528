/*
 * Swaps Qt's message handler for the lifetime of a TDisplayStart. Ordinary messages are copied
 * into a list shared by the whole process, and the destructor replays them to the earlier handler
 * in the order they came. A fatal message ends the process from within the handler. Because list
 * and earlier handler are shared, only one object may exist at a time.
 */
#include "DisplayStart.h"

#include "Messages.h"

#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Holds copies, as the context and its category pointer need not outlive the handler's call.
struct THeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<THeldMessage>& Held() {
    static std::vector<THeldMessage> held;
    return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        Held().push_back({type, context.category ? context.category : "", message});
        return;
    }
    const std::string line =
        "calendarx: " +
        DisplayFailure(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
                       qEnvironmentVariable("WAYLAND_DISPLAY")) +
        "\n";
    std::fputs(line.c_str(), stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
    // flushed first.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::string DisplayFailure(const QString& platform, const QString& x11Display,
                           const QString& waylandDisplay) {
    // Qt takes a list of platforms separated by semicolons; the first one decides the wording, so
    // wayland;xcb is reported as Wayland.
    const QString first = platform.section(QLatin1Char(';'), 0, 0).trimmed();
    // With no platform asked for, Wayland is assumed only when DISPLAY is empty: DISPLAY=:0
    // together with WAYLAND_DISPLAY=wayland-1 reports display :0.
    const bool wayland = first.startsWith(QLatin1String("wayland")) ||
                         (first.isEmpty() && x11Display.isEmpty() && !waylandDisplay.isEmpty());
    if (wayland)
        return Message(
            QT_TRANSLATE_NOOP("CommandLine", "cannot open Wayland display %1"),
            {waylandDisplay.isEmpty() ? std::string("wayland-0") : waylandDisplay.toStdString()});
    if (first.isEmpty() || first == QLatin1String("xcb"))
        return Message(QT_TRANSLATE_NOOP("CommandLine", "cannot open display %1"),
                       {x11Display.toStdString()});
    return Message(QT_TRANSLATE_NOOP("CommandLine", "cannot start Qt's platform %1"),
                   {Quoted(first.toStdString())});
}

TDisplayStart::TDisplayStart() {
    Held().clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
}

TDisplayStart::~TDisplayStart() {
    // The earlier handler goes back first; otherwise messages logged during the replay would be
    // added to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage& message : Held()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        if (previousHandler)
            previousHandler(message.Type, context, message.Text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.Text));
    }
    Held().clear();
}
