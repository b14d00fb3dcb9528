// Which of Qt's messages reach the user.
#include "Diagnostics.h"

#include <gtest/gtest.h>

// Runs QtMessageConcernsUser over a table of messages, each with a type, a category and a text,
// and compares its verdict with the one expected in `shown`.
TEST(Diagnostics, OnlyQtMessagesThatConcernTheUserPass) {
    struct Case {
        const char* name;
        QtMsgType type;
        const char* category;
        const char* message;
        bool shown;
    };
    // No single field decides. A text beginning with "QStandardPaths:" is held back as a warning
    // but passes as critical, and warnings of the "default" category go either way by their text.
    // The null category is a case of its own: the function has to take a null pointer there and
    // still let the warning through.
    const Case cases[] = {
        {"runtime folder unset", QtWarningMsg, "default",
         "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
        {"runtime folder permissions", QtWarningMsg, "default",
         "QStandardPaths: wrong permissions on runtime directory /run/user/0, 0755 instead of "
         "0700",
         false},
        {"offscreen limits", QtWarningMsg, "default",
         "This plugin does not support propagateSizeHints()", false},
        {"font substitution", QtWarningMsg, "qt.qpa.fonts",
         "Populating font family aliases took 120 ms. Replace uses of missing font family "
         "\"NoSuchFont\" with one that exists to avoid this cost.",
         false},
        {"debug", QtDebugMsg, "default", "anything", false},
        {"info", QtInfoMsg, "qt.qpa.xcb", "anything", false},
        {"other warning", QtWarningMsg, "default", "QImage::pixel: coordinate (5,5) out of range",
         true},
        {"plugin warning", QtWarningMsg, "qt.qpa.plugin",
         "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.", true},
        {"critical", QtCriticalMsg, "default", "QStandardPaths: anything", true},
        {"fatal", QtFatalMsg, "default", "This application failed to start", true},
        {"no category", QtWarningMsg, nullptr, "a warning", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The category goes in as the raw pointer, null included; only the text is converted.
        EXPECT_EQ(QtMessageConcernsUser(c.type, c.category, QString::fromUtf8(c.message)), c.shown);
    }
}
