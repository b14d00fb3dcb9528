// PNG encoding of calendar pictures: the encoder of the exports against Qt's writer; the sheet
// drawn and encoded band by band as --png writes it, with the process's peak memory; the two
// compressors the bands could be compressed with; and the window's Calculate over a large photo
// fitted to the sheet, scaled at every Calculate or kept.
#include "ApplyCommandLine.h"
#include "Calculate.h"
#include "CommandLine.h"
#include "CommandLineRequests.h"
#include "PieceDeflater.h"
#include "PngEncoder.h"
#include "SheetPicture.h"

#include "CalendarX.h"
#include "WindowFonts.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The picture the command line draws for these options.
QImage CalendarPicture(const QStringList& options) {
    // Takes the same path as the program's options, parsed and then applied, and returns the image
    // by value, so it outlives the local calendar.
    TCalendarX calendar;
    ApplyCommandLine(calendar, ParseCommandLine(options));
    return calendar.Picture().AsBitmap()->Image();
}

// 4 x 3 months on 3 x 4 pages place all 144.
const QStringList kTwelvePages{"--count", "144",     "--row-b", "4",       "--col-b",
                               "3",       "--row-c", "3",       "--col-c", "4"};
const QStringList kWindowInitial{};

void Report(benchmark::State& state, const QImage& image, qsizetype bytes) {
    // Converted before multiplying, so a large picture's pixel count cannot overflow an int.
    state.counters["pixels"] = static_cast<double>(image.width()) * image.height();
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void EncodePng(benchmark::State& state, const QStringList& options) {
    // Drawn before the loop, so the figure holds encoding alone.
    const QImage image = CalendarPicture(options);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        // The leading :: names the exports' encoder instead of this benchmark of the same name.
        bytes = ::EncodePng(image).size();
    }
    Report(state, image, bytes);
}

void QtPngWriter(benchmark::State& state, const QStringList& options) {
    const QImage image = CalendarPicture(options);
    qsizetype bytes = 0;
    for (auto _ : state) {
        (void)_;
        // A fresh array per iteration makes the writer start from nothing each time, and its size
        // is that of one file.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bytes = png.size();
    }
    Report(state, image, bytes);
}

const QStringList kLargest{"--count", "144", "--day-w", "10", "--day-h", "10", "--gap-w",     "10",
                           "--gap-h", "10",  "--row-b", "12", "--col-b", "12", "--font-size", "24"};

// The process's peak resident memory so far (VmHWM), in megabytes.
double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

// The sheet drawn band by band and encoded as it goes, as --png does, into a counter: no
// picture of the sheet is held. peak_MB is the process's peak so far (the largest layout's whole
// picture alone would be 1 GB).
void SheetPng(benchmark::State& state, const QStringList& options) {
    TCalendarX calendar;
    calendar.SetDrawsPictures(false);
    const TCommandLine commandLine = ParseCommandLine(options);
    ApplyCommandLine(calendar, commandLine);
    const TFont font = RequestedFont(commandLine.Font);
    const TSheetLayout layout = calendar.Layout();
    std::size_t bytes = 0;
    for (auto _ : state) {
        (void)_;
        bytes = 0;
        WriteSheetPng(layout, font, QImage(),
                      [&bytes](std::string_view piece) { bytes += piece.size(); });
    }
    state.counters["pixels"] = static_cast<double>(layout.Picture.cx) * layout.Picture.cy;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["peak_MB"] = PeakMegabytes();
}

// Band data as the encoder gives the compressor: the filtered rows of a calendar picture, or of
// a photo's noise.
std::vector<std::uint8_t> BandData(bool photo) {
    std::vector<std::uint8_t> data;
    if (photo) {
        QRandomGenerator random(3);
        data.resize(std::size_t{6000} * 3 * 10 + 10);
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<std::uint8_t>((i / 3 % 256) + random.bounded(24));
        return data;
    }
    const QImage image = CalendarPicture(kTwelvePages);
    const int rows = std::min(image.height(), 40);
    for (int y = image.height() / 3; y < image.height() / 3 + rows; ++y) {
        data.push_back(1);
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb left = x > 0 ? line[x - 1] : 0;
            data.push_back(static_cast<std::uint8_t>(qRed(line[x]) - qRed(left)));
            data.push_back(static_cast<std::uint8_t>(qGreen(line[x]) - qGreen(left)));
            data.push_back(static_cast<std::uint8_t>(qBlue(line[x]) - qBlue(left)));
        }
    }
    return data;
}

// zlib's fastest level with a sync flush: pieces that join as they are.
void DeflateZlibPieces(benchmark::State& state, bool photo) {
    const std::vector<std::uint8_t> data = BandData(photo);
    TPieceDeflater deflater;
    std::string out;
    for (auto _ : state) {
        (void)_;
        out.clear();
        deflater.Compress(data.data(), data.size(), out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["ratio"] = static_cast<double>(out.size()) / static_cast<double>(data.size());
}

// libdeflate's fastest level: a whole stream, whose end a join would have to find by walking it.
void DeflateLibdeflate(benchmark::State& state, bool photo) {
    const std::vector<std::uint8_t> data = BandData(photo);
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(1), libdeflate_free_compressor);
    std::vector<std::uint8_t> out(libdeflate_deflate_compress_bound(compressor.get(), data.size()));
    std::size_t size = 0;
    for (auto _ : state) {
        (void)_;
        size = libdeflate_deflate_compress(compressor.get(), data.data(), data.size(), out.data(),
                                           out.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["ratio"] = static_cast<double>(size) / static_cast<double>(data.size());
}

BENCHMARK_CAPTURE(SheetPng, largest_layout, kLargest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SheetPng, pages_12_of_4x3_144, kTwelvePages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(DeflateZlibPieces, calendar_rows, false);
BENCHMARK_CAPTURE(DeflateLibdeflate, calendar_rows, false);
BENCHMARK_CAPTURE(DeflateZlibPieces, photo_rows, true);
BENCHMARK_CAPTURE(DeflateLibdeflate, photo_rows, true);

// All four cases go by wall-clock time, which also covers work an encoder may do on other threads.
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
