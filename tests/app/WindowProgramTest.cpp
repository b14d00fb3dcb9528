// The real program's window on a real X server (Xvfb): it appears at its client size and shows
// the calendar in red and black right of the text box.
#include "FrameFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

TEST(WindowProgram, ShowsTheCalendarOnAnXServer) {
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";

    QTemporaryDir dir;
    const QString shot = dir.filePath("window.png");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("CALENDARX_SCREENSHOT"), shot);
    process.setProcessEnvironment(environment);
    process.start(xvfbRun, {"-a", "-s", "-screen 0 1280x800x24", CALENDARX_EXECUTABLE,
                            "--start-year", "2026"});
    ASSERT_TRUE(process.waitForFinished(60000)) << "the window did not come up";
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QImage window;
    ASSERT_TRUE(window.load(shot, "PNG"));
    EXPECT_EQ(window.size(), QSize(818, 517));
    const QRect picture(353, 73, 818 - 353, 517 - 73);
    EXPECT_TRUE(HasColor(window, picture, qRgb(255, 0, 0)));
    EXPECT_TRUE(HasColor(window, picture, qRgb(0, 0, 0)));
    EXPECT_TRUE(HasColor(window, picture, qRgb(255, 255, 255)));
    EXPECT_FALSE(HasColor(window, QRect(0, 73, 353, 444), qRgb(255, 0, 0))); // the text is black
}
