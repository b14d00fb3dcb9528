// gtest entry point with a QApplication on the offscreen platform.
// The tests' figures assume the IPA fonts' cells: a changed font environment stops the run at
// once instead of failing hundreds of tests one by one.
// The window remembers its choices in the user's settings: each test process, and every program
// it runs, has settings of its own, empty at the start.
// The messages are English whatever the locale of the run; a test that wants Japanese says so
// (MessageLanguageScope.h).
#include "Language.h"
#include "Offscreen.h"
#include "ProcessThreads.h"
#include "ShiftJis.h"
#include "TestFonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <iostream>

namespace {

int RunTests(int argc, char** argv) {
    UseOffscreenPlatform();
    SetMessageLanguage("");
    const QTemporaryDir settings;
    if (!settings.isValid()) {
        std::cerr << "no folder for the settings: " << settings.errorString().toStdString() << "\n";
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    // The day sources convert as in the Qt part (TextConversions.h).
    UseQtTextConversions();
    QCoreApplication::setOrganizationName(QStringLiteral("calendarx"));
    QCoreApplication::setApplicationName(QStringLiteral("calendarx"));
    ::testing::InitGoogleTest(&argc, argv);
    if (const std::string changes = FontEnvironmentChanges(); !changes.empty()) {
        std::cerr << "the font environment changed: " << changes << "\n";
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    QThreadPool::globalInstance()->waitForDone();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // No thread of Qt's half ended when static objects are destroyed or the leak check runs
    // (ProcessThreads.h).
    WaitForOtherThreadsAtExit();
    const int status = RunTests(argc, argv);
    WaitForOtherThreadsToEnd();
    return status;
}
