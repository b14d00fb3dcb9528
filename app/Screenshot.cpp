#include "Screenshot.h"

#include "Frame.h"
#include "OutputFiles.h"
#include "RunExports.h"

#include <QApplication>
#include <QBuffer>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kGiveUpMilliseconds = 20000;

void Save(TFrameForm& window, const QString& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!window.grab().toImage().save(&buffer, "PNG")) {
        ReportError(std::cerr, "the screenshot cannot be encoded as PNG");
        QCoreApplication::exit(kExitFailure);
        return;
    }
    try {
        TStringSink unused;
        WriteOutputs({{fileName, png}}, unused);
        QCoreApplication::exit(kExitOk);
    } catch (const std::exception& e) {
        ReportError(std::cerr, e.what());
        QCoreApplication::exit(kExitFailure);
    }
}

} // namespace

void SaveScreenshotAndQuit(TFrameForm& window, const QString& fileName) {
    auto* poll = new QTimer(&window);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, fileName, poll, waited] {
        const QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed() && window.BackBitmap()) {
            poll->stop();
            Save(window, fileName);
            return;
        }
        *waited += kPollMilliseconds;
        if (*waited >= kGiveUpMilliseconds) {
            poll->stop();
            ReportError(std::cerr, "the window did not appear on the screen");
            QCoreApplication::exit(kExitFailure);
        }
    });
    poll->start(kPollMilliseconds);
}
