// What the program lets reach standard error besides its own messages.
#pragma once

#include <QString>
#include <QtGlobal>

// Whether a message of Qt is for the user: warnings, errors and fatal errors are, except notices
// about the environment that change nothing for this program (the runtime folder of
// QStandardPaths, the offscreen platform's unsupported calls, font substitution, which the
// program reports itself); debug and info messages are not.
bool QtMessageConcernsUser(QtMsgType type, const char* category, const QString& message);

// Qt's messages that concern the user go to Qt's own output; the others are dropped.
void InstallQtMessageFilter();
