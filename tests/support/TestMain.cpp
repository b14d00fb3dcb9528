// gtest entry point with a QApplication on the offscreen platform.
// The tests' figures assume the IPA fonts' cells: a changed font environment stops the run at
// once instead of failing hundreds of tests one by one.
// Each test process, and every program it runs, has folders of its own, made before Qt starts
// and removed at the end: the temporary folder (TMPDIR), Qt's runtime folder (XDG_RUNTIME_DIR)
// and the settings the window remembers its choices in (XDG_CONFIG_HOME), empty at the start. A
// test that leaves anything in the temporary folder fails the run, which names what is left.
// The messages are English whatever the locale of the run; a test that wants Japanese says so
// (MessageLanguageScope.h).
#include "Language.h"
#include "Offscreen.h"
#include "ProcessThreads.h"
#include "TestFonts.h"

#include <QApplication>
#include <QThreadPool>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class TProcessFolders {
  public:
    TProcessFolders() {
        const char* temporary = std::getenv("TMPDIR");
        std::string name =
            std::string(temporary && *temporary ? temporary : "/tmp") + "/calendarx-tests-XXXXXX";
        if (!mkdtemp(name.data())) {
            FError = name + ": " + std::strerror(errno);
            return;
        }
        FRoot = name;
        for (const char* folder : {"tmp", "runtime", "config"})
            if (mkdir((FRoot / folder).c_str(), 0700) != 0)
                FError = (FRoot / folder).string() + ": " + std::strerror(errno);
        setenv("TMPDIR", (FRoot / "tmp").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (FRoot / "runtime").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (FRoot / "config").c_str(), 1);
    }
    TProcessFolders(const TProcessFolders&) = delete;
    TProcessFolders& operator=(const TProcessFolders&) = delete;
    ~TProcessFolders() {
        std::error_code error;
        if (!FRoot.empty()) fs::remove_all(FRoot, error);
    }

    // Why the folders could not be made, or empty.
    const std::string& Error() const { return FError; }

    // What is left in the temporary folder, a path a line; but for the runtime folder that Qt
    // makes there for a program run without XDG_RUNTIME_DIR (as the program tests run it).
    std::string LeftOver() const {
        const fs::path folder = FRoot / "tmp";
        std::string left;
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().lexically_relative(folder).string();
            if (it.depth() == 0 && name.starts_with("runtime-") && it->is_directory()) {
                it.disable_recursion_pending();
                continue;
            }
            left += "  " + name + "\n";
        }
        return left;
    }

  private:
    fs::path FRoot;
    std::string FError;
};

int RunTests(int argc, char** argv) {
    UseOffscreenPlatform();
    SetMessageLanguage("");
    const TProcessFolders folders;
    if (!folders.Error().empty()) {
        std::cerr << "no folders for the test process: " << folders.Error() << "\n";
        return 1;
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("calendarx"));
        QCoreApplication::setApplicationName(QStringLiteral("calendarx"));
        ::testing::InitGoogleTest(&argc, argv);
        if (const std::string changes = FontEnvironmentChanges(); !changes.empty()) {
            std::cerr << "the font environment changed: " << changes << "\n";
            return 1;
        }
        status = RUN_ALL_TESTS();
        QThreadPool::globalInstance()->waitForDone();
    }
    if (const std::string left = folders.LeftOver(); !left.empty()) {
        std::cerr << "the tests left files in the temporary folder:\n" << left;
        return 1;
    }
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
