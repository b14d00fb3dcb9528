// The real program's window on a real X server (Xvfb): it appears at its client size under its
// menu bar and shows the calendar in red and black right of the text box.
#include "FrameFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class WindowProgram : public ::testing::TestWithParam<const char*> {};

} // namespace

// In English and in Japanese, where Qt's fonts are listed by their Japanese names.
TEST_P(WindowProgram, ShowsTheCalendarOnAnXServer) {
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";

    QTemporaryDir dir;
    const QString shot = dir.filePath("window.png");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("CALENDARX_SCREENSHOT"), shot);
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam()));
    // Under AddressSanitizer the X and D-Bus libraries of a real session are not ours to judge:
    // libxkbcommon-x11 hands strndup buffers that end at the length given (which strict string
    // checks report though nothing is read past them), and libdbus keeps what it allocates.
    // Our own code is checked for leaks by the in-process tests.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(
            QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS"))
                .replace(QStringLiteral("strict_string_checks=1"),
                         QStringLiteral("strict_string_checks=0"))
                .replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0")));
    process.setProcessEnvironment(environment);
    process.start(xvfbRun, {"-a", "-s", "-screen 0 1280x800x24", CALENDARX_EXECUTABLE,
                            "--start-year", "2026"});
    ASSERT_TRUE(process.waitForFinished(60000)) << "the window did not come up";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");

    QImage window;
    ASSERT_TRUE(window.load(shot, "PNG"));
    // The client area of 818 x 517 under the menu bar.
    const int menu = window.height() - 517;
    EXPECT_EQ(window.width(), 818);
    EXPECT_GT(menu, 10);
    EXPECT_LT(menu, 60);
    const QRect picture(353, menu + 73, 818 - 353, 517 - 73);
    EXPECT_TRUE(HasColor(window, picture, qRgb(255, 0, 0)));
    EXPECT_TRUE(HasColor(window, picture, qRgb(0, 0, 0)));
    EXPECT_TRUE(HasColor(window, picture, qRgb(255, 255, 255)));
    EXPECT_FALSE(HasColor(window, QRect(0, menu + 73, 353, 444), qRgb(255, 0, 0))); // black text
}

INSTANTIATE_TEST_SUITE_P(Locales, WindowProgram, ::testing::Values("C", "ja_JP.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2) == "ja" ? "Japanese"
                                                                                 : "English";
                         });
