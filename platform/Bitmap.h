// A picture in memory with a canvas to draw on.
#pragma once

#include "Canvas.h"
#include "Graphic.h"
#include "PictureLimit.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

// Pictures of at least this many bytes are allocated in huge pages where the system offers them.
constexpr std::size_t kHugePageImageBytes = std::size_t{4} << 20;

// Large opaque copies (at least kStreamingCopyBytes) into a picture too big for the caches (at
// least kStreamingTargetBytes) go to memory with streaming stores, which write the target lines
// without reading them first. Into a smaller picture, plain copies are faster.
constexpr std::size_t kStreamingCopyBytes = std::size_t{1} << 20;
constexpr std::size_t kStreamingTargetBytes = std::size_t{32} << 20;

// A new image, in 2 MiB pages where the system offers them once it is at least
// kHugePageImageBytes (a first fill then costs a few hundred page faults instead of a quarter
// million); a null image when the memory cannot be had.
QImage AllocateImage(int width, int height, QImage::Format format);

// Raises EOutOfResources naming the size when a bitmap of width x height cannot be had.
void CheckBitmapSize(std::int64_t width, std::int64_t height);

class TBitmap : public TGraphic {
  public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return FWidth; }
    int Height() const override { return FHeight; }
    // A resize keeps the pixels where the old and new sizes overlap; new pixels are white.
    // A negative size counts as 0.
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    void SetSize(int width, int height);

    TCanvas& Canvas() { return FCanvas; }

    // The pixels, with all drawing so far applied.
    const QImage& Image() const;
    // Takes over another bitmap's pixels.
    void Assign(const TBitmap& other);
    void Assign(const QImage& image);

    void Paint(QPainter& painter, int x, int y) const override;
    QImage Pixels() const override { return Image(); }
    // Opaque copies, with a fast path for large pictures.
    void DrawOn(TCanvas& canvas, int x, int y) const override;

  private:
    friend class TCanvas;
    // Null while either side is 0.
    QImage FImage;
    int FWidth = 0;
    int FHeight = 0;
    mutable TCanvas FCanvas;
};
