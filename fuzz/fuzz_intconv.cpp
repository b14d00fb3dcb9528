#include "IntConv.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// Any text either converts or does not; a value that converts prints back to a text that
// converts to the same value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::int32_t> value = TryStrToInt(text);
    if (value) {
        const std::optional<std::int32_t> again =
            TryStrToInt(QString::fromStdString(IntToStr(*value)));
        if (!again || *again != *value) std::abort();
    }
    return 0;
}
