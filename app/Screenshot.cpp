/*
 * Polls the window until it is exposed and has drawn its calendar, then saves a grab of it as PNG
 * and ends the application. If that takes too long, it reports an error and ends with the failure
 * status instead.
 */
#include "Screenshot.h"

#include "Frame.h"
#include "Messages.h"
#include "PngEncoder.h"
#include "QtFiles.h"
#include "RunExports.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <iostream>
#include <memory>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kGiveUpMilliseconds = 20000;

void Save(TFrameForm& window, const QString& fileName) {
    try {
        SaveFile(fileName, EncodePng(window.grab().toImage()));
        EndEventLoops(kExitOk);
    } catch (const std::exception& e) {
        ReportError(std::cerr, e.what());
        EndEventLoops(kExitFailure);
    }
}

} // namespace

void EndEventLoops(int status) {
    QCoreApplication::exit(status);
    // Again once the main loop runs.
    auto* again = new QTimer(QCoreApplication::instance());
    again->setSingleShot(true);
    QObject::connect(again, &QTimer::timeout, [status] { QCoreApplication::exit(status); });
    // A zero timer fires only once an event loop runs, so a main loop started later still receives
    // the status.
    again->start(0);
}

void SaveScreenshotAndQuit(TFrameForm& window, const QString& fileName) {
    auto* poll = new QTimer(&window);
    auto waited = std::make_shared<int>(0);
    // The window is the context object, so the captured reference is not used after the window is
    // destroyed.
    QObject::connect(poll, &QTimer::timeout, &window, [&window, fileName, poll, waited] {
        const QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed() && window.BackBitmap() && !window.StartPicturePending()) {
            // Stopped before saving, so that no later tick saves a second time.
            poll->stop();
            Save(window, fileName);
            return;
        }
        *waited += kPollMilliseconds;
        // Counts ticks, not clock time: 20000 / 50 gives up at the 400th tick.
        if (*waited >= kGiveUpMilliseconds) {
            poll->stop();
            ReportError(std::cerr, Message(QT_TRANSLATE_NOOP(
                                       "CommandLine", "the window did not appear on the screen")));
            EndEventLoops(kExitFailure);
        }
    });
    poll->start(kPollMilliseconds);
}
