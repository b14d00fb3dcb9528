#include "DaysFile.h"
#include "DaysFileError.h"
#include "ICalendarDays.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any bytes are days or one refusal: CSV, plain text and iCalendar alike.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckDaysFileSize("fuzz.txt", static_cast<std::int64_t>(size));
        (void)ParseDaysFile("fuzz.txt", bytes, ReadICalendarDays);
    } catch (const EDaysFileError&) {
    }
    return 0;
}
