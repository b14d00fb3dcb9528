// --version, in the layout of the GNU tools.
#include "CommandLine.h"

#include "Messages.h"

#include <QtGlobal>

std::string VersionText() {
    // The macros must be string literals, as they are joined to their neighbours at compile time.
    std::string text = "calendarx " CALENDARX_VERSION "\n"
                       "Copyright (C) " CALENDARX_COPYRIGHT "\n"
                       "License " CALENDARX_LICENSE "\n";
    text += Message(QT_TRANSLATE_NOOP("CommandLine",
                                      "This is free software: you are free to change and "
                                      "redistribute it.\nThere is NO WARRANTY, to the extent "
                                      "permitted by law.")) +
            "\n\n";
    // qVersion() answers for the Qt library running now, QT_VERSION_STR for the headers compiled
    // against; the two differ when the shared library is replaced by another release.
    text += Message(QT_TRANSLATE_NOOP("CommandLine", "Qt %1 (built with Qt %2)"),
                    {QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)}) +
            "\n";
    return text;
}
