#include "Bitmap.h"

#include "Exceptions.h"
#include "Messages.h"
#include "Parallel.h"
#include "ReadBudget.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Pictures of at least this many bytes are made white on all cores.
constexpr std::size_t kParallelFillBytes = std::size_t{8} << 20;

// Large pictures get memory in 2 MiB pages where the system offers them (Linux): a first redraw
// of a big sheet then costs a few hundred page faults instead of a quarter million.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

} // namespace

QImage AllocateImage(int width, int height, QImage::Format format) {
    const auto bytesPerLine =
        static_cast<std::size_t>(width) *
        static_cast<std::size_t>(QImage::toPixelFormat(format).bitsPerPixel() / 8);
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(height);
#if defined(__linux__)
    if (bytes >= kHugePageImageBytes && bytesPerLine % 4 == 0) {
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* data = std::aligned_alloc(kHugePage, rounded);
        if (!data) return {};
        madvise(data, rounded, MADV_HUGEPAGE);
        return {static_cast<uchar*>(data),
                width,
                height,
                static_cast<qsizetype>(bytesPerLine),
                format,
                [](void* p) { std::free(p); },
                data};
    }
#endif
    (void)bytes;
    return {width, height, format};
}

namespace {

// White, in rows shared out among the cores for a large picture: its memory is then touched
// for the first time (and cleared by the system) by all of them at once.
void FillWhite(QImage& image) {
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    const auto rows = static_cast<std::size_t>(image.height());
    const std::size_t parts =
        rowBytes * rows >= kParallelFillBytes ? std::min(WorkerCount(), rows) : 1;
    uchar* bits = image.bits();
    ParallelFor(parts, [&](std::size_t part) {
        const std::size_t first = rows * part / parts;
        const std::size_t last = rows * (part + 1) / parts;
        // 0xFF in every byte is white in RGB32.
        std::memset(bits + first * rowBytes, 0xFF, (last - first) * rowBytes);
    });
}

} // namespace

void CheckBitmapSize(std::int64_t width, std::int64_t height) {
    CheckPictureSize(width, height, kMaxBitmapPixels);
}

TBitmap::TBitmap() : FCanvas(*this) {}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight) return;
    CheckBitmapSize(width, height);
    FCanvas.Release();
    if (width == 0 || height == 0) {
        FImage = QImage();
        FWidth = width;
        FHeight = height;
        return;
    }
    QImage image = AllocateImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw EOutOfResources(
            Message(QT_TRANSLATE_NOOP("Picture", "Cannot allocate the picture: %1 x %2 pixels"),
                    {std::to_string(width), std::to_string(height)}));
    FillWhite(image);
    if (!FImage.isNull()) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, FImage);
    }
    FImage = std::move(image);
    FWidth = width;
    FHeight = height;
}

const QImage& TBitmap::Image() const {
    FCanvas.Release();
    return FImage;
}

void TBitmap::Assign(const TBitmap& other) {
    if (this == &other) return;
    Assign(other.Image());
}

void TBitmap::Assign(const QImage& image) {
    FCanvas.Release();
    FImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    FWidth = FImage.width();
    FHeight = FImage.height();
}

void TBitmap::Paint(QPainter& painter, int x, int y) const {
    if (!FImage.isNull()) painter.drawImage(x, y, Image());
}

void TBitmap::DrawOn(TCanvas& canvas, int x, int y) const { canvas.DrawImage(x, y, Image()); }
