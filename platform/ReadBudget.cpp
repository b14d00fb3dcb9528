/*
 * Keeps the running totals of one reading and compares them with allowances that grow as it
 * proceeds. Bytes read raise the work allowed; the declared picture and coded data raise the
 * memory allowed, so these must be recorded before the charges that rely on them. A charge is
 * added before it is compared, and a refused one stays counted. Bytes and work past their limit
 * answer false, while memory and sizes throw.
 */
#include "ReadBudget.h"

#include "Exceptions.h"
#include "Messages.h"

#include <algorithm>
#include <string>

namespace {

std::int64_t Area(std::int64_t width, std::int64_t height) {
    return std::max<std::int64_t>(width, 0) * std::max<std::int64_t>(height, 0);
}

} // namespace

void CheckPictureSize(std::int64_t width, std::int64_t height, std::int64_t limit) {
    width = std::max<std::int64_t>(width, 0);
    height = std::max<std::int64_t>(height, 0);
    // Sides are tested before the product: two of at most INT32_MAX multiply to less than 2^62, so
    // it cannot overflow.
    if (width > INT32_MAX || height > INT32_MAX || width * height > limit)
        throw EOutOfResources(
            Message(QT_TRANSLATE_NOOP(
                        "Picture", "The picture is too large: %1 x %2 pixels (at most %3 pixels)"),
                    {std::to_string(width), std::to_string(height), std::to_string(limit)}));
}

bool TReadBudget::ChargeBytes(std::int64_t bytes) {
    CheckCancelled();
    FBytesRead += bytes;
    return FBytesRead <= FLimits.MaxFileBytes;
}

void TReadBudget::DeclarePicture(std::int64_t width, std::int64_t height) {
    CheckPictureSize(width, height, FLimits.MaxPicturePixels);
    // Set before the charge, since MemoryAllowed counts these pixels.
    FPicturePixels = Area(width, height);
    ChargeMemory(4 * FPicturePixels);
    // With the default limits, 16384 x 16384 pixels cost 805,306,368 units, 268,435,456 above
    // BaseWork, so at least 5,592,406 bytes must already be charged.
    if (!ChargeWork(FLimits.WorkPerPicturePixel * static_cast<double>(FPicturePixels)))
        throw EOutOfResources(
            Message(QT_TRANSLATE_NOOP("Picture", "The picture is too large for a file of %1 "
                                                 "bytes: %2 x %3 pixels"),
                    {std::to_string(FBytesRead), std::to_string(width), std::to_string(height)}));
}

void TReadBudget::DeclareBitmap(std::int64_t width, std::int64_t height) {
    CheckPictureSize(width, height, FLimits.MaxPicturePixels);
    // FPicturePixels stays unchanged, so this memory must fit the allowance already there.
    ChargeMemory(4 * Area(width, height));
}

std::int64_t TReadBudget::MemoryAllowed() const {
    return 4 * FPicturePixels + FLimits.BaseMemoryBytes +
           static_cast<std::int64_t>(FLimits.MemoryPerPixel * static_cast<double>(FPicturePixels)) +
           FLimits.MemoryPerDataByte * FCodedData;
}

void TReadBudget::ChargeMemory(std::int64_t bytes) {
    CheckCancelled();
    FMemory += bytes;
    if (FMemory > MemoryAllowed())
        throw EOutOfResources(Message(
            QT_TRANSLATE_NOOP("Picture", "Reading the picture takes too much memory: %1 bytes "
                                         "(at most %2 bytes)"),
            {std::to_string(FMemory), std::to_string(MemoryAllowed())}));
}

double TReadBudget::WorkAllowed() const {
    return FLimits.BaseWork + FLimits.WorkPerByte * static_cast<double>(FBytesRead);
}

bool TReadBudget::ChargeWork(double units) {
    CheckCancelled();
    FWork += units;
    return FWork <= WorkAllowed();
}

void TReadBudget::CheckCancelled() const {
    if (Cancelled()) throw EAbort(Message(QT_TRANSLATE_NOOP("Picture", "Reading was cancelled")));
}
