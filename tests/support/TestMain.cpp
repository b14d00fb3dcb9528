// gtest entry point with a QApplication on the offscreen platform.
// The tests' figures assume the IPA fonts' cells: a changed font environment stops the run at
// once instead of failing hundreds of tests one by one.
#include "Offscreen.h"
#include "ShiftJis.h"
#include "TestFonts.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    // The day sources convert as in the Qt part (TextConversions.h).
    UseQtTextConversions();
    ::testing::InitGoogleTest(&argc, argv);
    if (const std::string changes = FontEnvironmentChanges(); !changes.empty()) {
        std::cerr << "the font environment changed: " << changes << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
