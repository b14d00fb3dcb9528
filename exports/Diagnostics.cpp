/*
 * Puts a filter in front of the Qt message handler already in place: a message that
 * QtMessageConcernsUser refuses ends here, the rest go on to that handler.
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

bool QtMessageConcernsUser(QtMsgType type, const char* category, const QString& message) {
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return false;
    case QtWarningMsg:
        // The category may be null, and strcmp must not be given that.
        if (category && std::strcmp(category, "qt.qpa.fonts") == 0) return false;
        return !message.startsWith(QLatin1String("QStandardPaths: ")) &&
               !message.startsWith(QLatin1String("This plugin does not support"));
    case QtCriticalMsg:
    case QtFatalMsg:
        return true;
    }
    return true;
}

// Call this once: a second call would store FilterMessage as its own predecessor, and it would
// recurse without end.
void InstallQtMessageFilter() { previousHandler = qInstallMessageHandler(FilterMessage); }
