#include "QtWarningsMuted.h"

#include <QString>
#include <cstdio>

namespace {

// The handler that was in place before the outermost muting (readers run on the GUI thread).
QtMessageHandler gForwardTo = nullptr;

void DropMinorMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (gForwardTo)
        gForwardTo(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

TQtWarningsMuted::TQtWarningsMuted() : FPrevious(qInstallMessageHandler(DropMinorMessages)) {
    if (FPrevious != DropMinorMessages) gForwardTo = FPrevious;
}

TQtWarningsMuted::~TQtWarningsMuted() { qInstallMessageHandler(FPrevious); }
