// The Qt application every fuzz target runs in (offscreen; fonts and painters need it), with the
// program's readers registered.
#include "PictureReaders.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    RegisterPictureReaders();
    // Fonts are looked up once here, so that their caches are not taken for leaks of a run.
    QFont font;
    font.setFamilies({"IPAGothic"});
    (void)QFontMetrics(font).height();
    return 0;
}
