// PNG encoding of calendar pictures: the encoder of the exports against Qt's writer; and the
// window's Calculate over a large photo fitted to the sheet, scaled at every Calculate or kept.
#include "ApplyCommandLine.h"
#include "Calculate.h"
#include "CommandLine.h"
#include "CommandLineRequests.h"
#include "PngEncoder.h"

#include "CalendarX.h"
#include "WindowFonts.h"

#include <QBuffer>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

// The picture the command line draws for these options.
QImage CalendarPicture(const QStringList& options) {
    TCalendarX calendar;
    ApplyCommandLine(calendar, ParseCommandLine(options));
    return calendar.Picture().AsBitmap()->Image();
}

const QStringList kTwelvePages{"--count", "144",     "--row-b", "4",       "--col-b",
                               "3",       "--row-c", "3",       "--col-c", "4"};
const QStringList kWindowInitial{};

void Report(benchmark::State& state, const QImage& image, qsizetype bytes) {
    state.counters["pixels"] = static_cast<double>(image.width()) * image.height();
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void EncodePng(benchmark::State& state, const QStringList& options) {
    const QImage image = CalendarPicture(options);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        bytes = ::EncodePng(image).size();
    }
    Report(state, image, bytes);
}

void QtPngWriter(benchmark::State& state, const QStringList& options) {
    const QImage image = CalendarPicture(options);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bytes = png.size();
    }
    Report(state, image, bytes);
}

BENCHMARK_CAPTURE(EncodePng, pages_12_of_4x3_144, kTwelvePages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(QtPngWriter, pages_12_of_4x3_144, kTwelvePages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(EncodePng, window_initial_12, kWindowInitial)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(QtPngWriter, window_initial_12, kWindowInitial)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Calculate after Calculate over a 6000 x 4000 photo covering the sheet; range(0) 1 keeps the
// fitted picture from one Calculate to the next, as the window does.
void FittedCalculate(benchmark::State& state) {
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    TUnderlayFitter fitter;
    const TUnderlayFitting fitting{photo, TUnderlayFit::Cover,
                                   state.range(0) != 0 ? &fitter : nullptr};
    TCalendarX calendar;
    PrepareCalendar(calendar, TextBoxFont());
    const auto valueOf = [](const TWindowSetting& setting) {
        return setting.Property == cpCalendarOnly ? 0 : setting.InitialValue();
    };
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(Calculate(calendar, valueOf, TextBoxFont(), fitting));
    }
}
BENCHMARK(FittedCalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
