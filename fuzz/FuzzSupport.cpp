// The Qt application every fuzz target runs in (offscreen; fonts and painters need it), with the
// program's readers registered.
#include "PictureReaders.h"
#include "ProcessThreads.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QThreadPool>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application: its destructor ends Qt's pooled threads, and the wait at exit
    // must come after it (ProcessThreads.h).
    WaitForOtherThreadsAtExit();
    static QGuiApplication app(*argc, *argv);
    // Pooled threads that sit idle stay: one that ends while libFuzzer runs a leak check would
    // be met half ended.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    RegisterPictureReaders();
    // Fonts are looked up once here, so that their caches are not taken for leaks of a run.
    QFont font;
    font.setFamilies({"IPAGothic"});
    (void)QFontMetrics(font).height();
    return 0;
}
