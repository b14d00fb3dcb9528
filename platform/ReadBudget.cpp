/*
 * Adds up what one reading costs and compares each total with its allowance. Bytes and work past
 * the limit answer false, so that the reader picks its own message, while a size or memory too
 * large raises at once. The allowances are worked out afresh at each test, because they grow
 * during the reading: bytes read raise the work allowed, the declared picture and coded data the
 * memory allowed.
 */
#include "ReadBudget.h"

#include "Exceptions.h"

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
    // The sides are tested first: two sides below 2^31 give a product below 2^62, which cannot
    // overflow.
    if (width > INT32_MAX || height > INT32_MAX || width * height > limit)
        throw EOutOfResources("画像が大きすぎます: " + std::to_string(width) + " x " +
                              std::to_string(height) + " ピクセル (上限 " + std::to_string(limit) +
                              " ピクセル)");
}

bool TReadBudget::ChargeBytes(std::int64_t bytes) {
    CheckCancelled();
    FBytesRead += bytes;
    return FBytesRead <= FLimits.MaxFileBytes;
}

void TReadBudget::DeclarePicture(std::int64_t width, std::int64_t height) {
    CheckPictureSize(width, height, FLimits.MaxPicturePixels);
    // Must be set before the charge, since the allowance counts these pixels: 1000 x 1000 charges
    // 4,000,000 bytes and, at the default 0.5 a pixel, raises the allowance by 4,500,000.
    FPicturePixels = Area(width, height);
    ChargeMemory(4 * FPicturePixels);
}

void TReadBudget::DeclareBitmap(std::int64_t width, std::int64_t height) {
    CheckPictureSize(width, height, FLimits.MaxPicturePixels);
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
        throw EOutOfResources("画像を読むためのメモリが多すぎます: " + std::to_string(FMemory) +
                              " バイト (上限 " + std::to_string(MemoryAllowed()) + " バイト)");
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
    if (Cancelled()) throw EAbort("読み込みを中止しました");
}
