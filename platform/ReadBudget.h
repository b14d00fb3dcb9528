// What reading one picture file may cost, and the one accountant every reader charges: bytes
// read, records and objects, memory allocated and work done (area drawn, blocks decoded). The
// limits are data a caller can see and change; the work and memory allowed grow with the bytes
// read, so that a file that is large because it holds much drawing still opens. A reading on
// another thread is cancelled through the same object.
#pragma once

#include <atomic>
#include <cstdint>

struct TReadLimits {
    // Files larger than this are refused; streams are read up to it and refused past it.
    std::int64_t MaxFileBytes = std::int64_t{1} << 30;
    // One picture, in pixels (the bitmap limit).
    std::int64_t MaxPicturePixels = std::int64_t{1} << 28;
    // Memory besides the picture's own 4 bytes a pixel: a fixed part, a part for each pixel of
    // the picture declared, and a part for each byte of coded data (coefficients of progressive
    // JPEG scans, decoded bitmaps of metafiles).
    std::int64_t BaseMemoryBytes = std::int64_t{64} << 20;
    double MemoryPerPixel = 0.5;
    std::int64_t MemoryPerDataByte = 64;
    // Work in units of about a pixel filled: a fixed part and a part for each byte read.
    double BaseWork = double(std::int64_t{1} << 29);
    double WorkPerByte = 48;
    // The work of each pixel of the picture declared, charged before it is allocated: made
    // (filled or decoded), drawn into the bitmap the calendar is drawn over, and that bitmap's
    // copy.
    double WorkPerPicturePixel = 3;
    // Objects a metafile may hold at once, and drawing states it may save.
    std::int64_t MaxObjects = 65535;
    std::int64_t MaxSavedStates = 1024;
};

// What a reading is to make: by default the whole picture. SizeOnly: its size and orientation
// only (a graphic that draws nothing), from its header and the budget's checks of it, where its
// reader can tell them so (JPEG). LeastWidth x LeastHeight: a smaller picture will do as long as
// it is at least that large (a JPEG decoded at 1/2, 1/4 or 1/8 of its size).
struct TReadRequest {
    bool SizeOnly = false;
    std::int64_t LeastWidth = 0, LeastHeight = 0;
};

// Raises EOutOfResources naming the size when a picture of width x height has more than `limit`
// pixels or a side past 32 bits.
void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t limit);

class TReadBudget {
  public:
    explicit TReadBudget(const TReadLimits& limits = {}, const TReadRequest& request = {})
        : FLimits(limits), FRequest(request) {}
    TReadBudget(const TReadBudget&) = delete;
    TReadBudget& operator=(const TReadBudget&) = delete;

    const TReadLimits& Limits() const { return FLimits; }
    const TReadRequest& Request() const { return FRequest; }

    // Bytes read from the file; each one raises the work allowed. Answers false past
    // MaxFileBytes.
    [[nodiscard]] bool ChargeBytes(std::int64_t bytes);
    std::int64_t BytesRead() const { return FBytesRead; }

    // The picture a reader will make, once its header has been checked as a whole: raises
    // EOutOfResources naming the size past MaxPicturePixels, charges its 4 bytes a pixel, and
    // its work, raising EOutOfResources when the file is too small for that much.
    void DeclarePicture(std::int64_t width, std::int64_t height);
    // Any other bitmap the file holds (a metafile's DIB, an icon's image), by its declared size:
    // raises EOutOfResources naming the size past MaxPicturePixels; its memory is charged.
    void DeclareBitmap(std::int64_t width, std::int64_t height);

    // Memory held until the reading ends (or given back); raises EOutOfResources past the
    // allowance.
    void ChargeMemory(std::int64_t bytes);
    void ReleaseMemory(std::int64_t bytes) { FMemory -= bytes; }
    std::int64_t MemoryAllowed() const;
    std::int64_t MemoryCharged() const { return FMemory; }
    // Coded data found in the file (JPEG scans) that justifies memory beyond the fixed part.
    void NoteCodedData(std::int64_t bytes) { FCodedData += bytes; }

    // Work done; answers false once the allowance is spent (the reader raises its own message).
    [[nodiscard]] bool ChargeWork(double units);
    double WorkAllowed() const;
    double WorkDone() const { return FWork; }

    // Asked from any thread; the reader raises EAbort at its next charge or check.
    void Cancel() { FCancelled.store(true, std::memory_order_relaxed); }
    bool Cancelled() const { return FCancelled.load(std::memory_order_relaxed); }
    void CheckCancelled() const;

  private:
    TReadLimits FLimits;
    TReadRequest FRequest;
    std::int64_t FBytesRead = 0;
    std::int64_t FPicturePixels = 0;
    std::int64_t FCodedData = 0;
    std::int64_t FMemory = 0;
    double FWork = 0;
    std::atomic<bool> FCancelled{false};
};
