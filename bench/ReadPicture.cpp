// Reads one picture file as the program does and prints what it cost: the result, the time, and
// the memory the reading added to the process at its peak, against the figure of 4.5 bytes a
// pixel of the picture it declares plus 64 MB.
#include "Exceptions.h"
#include "Picture.h"
#include "PictureReaders.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterPictureReaders();
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_picture FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    std::string result;
    double allowed = 64;
    try {
        TPicture picture;
        picture.LoadFromFile(file);
        result =
            "opened " + std::to_string(picture.Width()) + " x " + std::to_string(picture.Height());
        allowed += 4.5 * picture.Width() * picture.Height() / (1 << 20);
    } catch (const Exception& e) {
        result = std::string("refused: ") + e.what();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f s  %7.1f MB (figure for what opened: %.1f)  %s\n", seconds,
                PeakMegabytes() - before, allowed, result.c_str());
    return 0;
}
