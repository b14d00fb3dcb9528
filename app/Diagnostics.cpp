/*
 * Prepares the standard descriptors and Qt's message output. Descriptors 0 to 2 are filled if
 * closed, so that a file opened later cannot land on one of them, and Qt's messages pass through a
 * filter before they reach the earlier handler.
 */
#include "Diagnostics.h"

#include <QMessageLogContext>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!QtMessageConcernsUser(type, context.category, message)) return;
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

void GuardStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as those below it are open.
        const int flags = descriptor == STDERR_FILENO ? O_WRONLY : O_RDONLY;
        open("/dev/null", flags); // held for the whole run
    }
}

bool QtMessageConcernsUser(QtMsgType type, const char* category, const QString& message) {
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return false;
    case QtWarningMsg:
        if (category && std::strcmp(category, "qt.qpa.fonts") == 0) return false;
        return !message.startsWith(QLatin1String("QStandardPaths: ")) &&
               !message.startsWith(QLatin1String("This plugin does not support"));
    case QtCriticalMsg:
    case QtFatalMsg:
        return true;
    }
    return true;
}

// Install once: a second call would store FilterMessage as its own predecessor, and a message let
// through would recurse without end.
void InstallQtMessageFilter() { previousHandler = qInstallMessageHandler(FilterMessage); }
