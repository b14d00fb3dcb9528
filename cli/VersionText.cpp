// --version, in the layout of the GNU tools.
#include "CommandLine.h"

#include "Messages.h"

// Joins compile-time macros with adjacent string literals, so each must itself expand to a
// literal, then appends two texts passed through Message. The Qt version is handed over as the
// argument for %1.
std::string VersionText() {
    std::string text = "calendarx " CALENDARX_VERSION "\n"
                       "Copyright (C) " CALENDARX_COPYRIGHT "\n"
                       "License " CALENDARX_LICENSE "\n";
    text += Message(QT_TRANSLATE_NOOP("CommandLine",
                                      "This is free software: you are free to change and "
                                      "redistribute it.\nThere is NO WARRANTY, to the extent "
                                      "permitted by law.")) +
            "\n\n";
    text += Message(QT_TRANSLATE_NOOP("CommandLine", "Built with Qt %1."), {CALENDARX_QT_VERSION}) +
            "\n";
    return text;
}
