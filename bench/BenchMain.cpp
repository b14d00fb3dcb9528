// The benchmarks' start: Qt's offscreen platform and an application object, then the cases.
#include "Offscreen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
