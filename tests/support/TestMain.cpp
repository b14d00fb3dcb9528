// gtest entry point with a QApplication on the offscreen platform: the one place that sets it
// for the tests (and for the program the end-to-end tests start), so no display is needed.
// The tests' figures assume the IPA fonts' cells: a changed font environment stops the run at
// once instead of failing hundreds of tests one by one.
#include "TestFonts.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (const std::string changes = FontEnvironmentChanges(); !changes.empty()) {
        std::cerr << "the font environment changed: " << changes << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
