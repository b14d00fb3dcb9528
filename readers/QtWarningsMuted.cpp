#include "QtWarningsMuted.h"

#include <QString>
#include <atomic>
#include <cstdio>

namespace {

// The handler that was in place before the outermost muting (readers run on any thread).
std::atomic<QtMessageHandler> gForwardTo = nullptr;

void DropMinorMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (const QtMessageHandler forward = gForwardTo.load())
        forward(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

TQtWarningsMuted::TQtWarningsMuted() : FPrevious(qInstallMessageHandler(DropMinorMessages)) {
    if (FPrevious != DropMinorMessages) gForwardTo = FPrevious;
}

TQtWarningsMuted::~TQtWarningsMuted() { qInstallMessageHandler(FPrevious); }
