/*
 * Reads a picture on a pool thread while a nested event loop keeps the window responsive, then
 * hands the result over on the calling thread. The two sides meet in one shared TLoading: the
 * worker fills Graphic or Error and sets Done last, and the window touches those two only after it
 * has seen Done.
 */
#include "PictureLoading.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>

namespace {

// A quick reading shows no dialog at all.
constexpr int kDialogDelayMilliseconds = 400;
constexpr int kPollMilliseconds = 20;

// What the worker and the window share; the worker keeps it alive past a cancel.
struct TLoading {
    TReadBudget Budget;
    std::unique_ptr<TGraphic> Graphic;
    std::exception_ptr Error;
    std::atomic<bool> Done{false};
};

} // namespace

bool LoadPictureInBackground(TPicture& picture, const QString& fileName, QWidget* parent) {
    const TGraphicReader reader = TPicture::ReaderFor(fileName);
    auto loading = std::make_shared<TLoading>();
    // The global pool: the application waits for its threads before it ends.
    QThreadPool::globalInstance()->start([loading, reader, fileName] {
        // An exception must not escape into the pool's thread, so it is stored here and rethrown
        // to the caller below.
        try {
            loading->Graphic = TPicture::ReadGraphic(reader, fileName, loading->Budget);
        } catch (...) {
            loading->Error = std::current_exception();
        }
        // The release pairs with the acquire loads below: whoever sees Done set also sees Graphic
        // and Error complete. It must therefore stay the worker's last step.
        loading->Done.store(true, std::memory_order_release);
    });

    QProgressDialog dialog(
        QCoreApplication::translate("PictureLoading", "Reading the picture..."),
        QCoreApplication::translate("PictureLoading", "Cancel"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kDialogDelayMilliseconds);
    dialog.setValue(0);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (loading->Done.load(std::memory_order_acquire)) loop.quit();
    });
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    poll.start(kPollMilliseconds);
    if (!loading->Done.load(std::memory_order_acquire)) loop.exec();

    // Done decides, not what ended the loop: a cancel that comes just after the reading finished
    // still takes the picture.
    if (!loading->Done.load(std::memory_order_acquire)) {
        loading->Budget.Cancel();
        return false;
    }
    if (loading->Error) std::rethrow_exception(loading->Error);
    picture.SetGraphic(std::move(loading->Graphic));
    return true;
}
