// Runs one reader on one input under the program's budget (and a request for less than the whole
// picture, when given), with a smaller picture limit so that a reading the budget allows stays
// below the fuzzer's memory limit: the errors readers raise for bad files are expected; anything
// else (another exception, a crash, a sanitizer report, a unit over the time or memory limit) is
// a finding. Metafiles are played at their full size while
// they are read, so their drawing costs are what the program pays.
#pragma once

#include "Exceptions.h"
#include "Graphic.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <memory>

// 256 MiB of picture at most, a quarter of the program's limit.
inline constexpr std::int64_t kFuzzPicturePixels = std::int64_t{1} << 26;

template <typename Reader>
void FuzzReader(Reader reader, const std::uint8_t* data, std::size_t size,
                const TReadRequest& request = {}) {
    TReadLimits limits;
    limits.MaxPicturePixels = kFuzzPicturePixels;
    TReadBudget budget(limits, request);
    try {
        std::unique_ptr<TGraphic> graphic = reader(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            budget);
    } catch (const Exception&) {
    }
}
