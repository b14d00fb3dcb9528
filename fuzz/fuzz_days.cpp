#include "DaysFile.h"
#include "DaysFileError.h"
#include "ICalendarDays.h"
#include "ShiftJis.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any bytes are days or one refusal: CSV, plain text and iCalendar alike, converted as the Qt
// part converts them (the program without Qt hands it what the C library cannot convert).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool converting = (UseQtTextConversions(), true);
    (void)converting;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckDaysFileSize("fuzz.txt", static_cast<std::int64_t>(size));
        (void)ParseDaysFile("fuzz.txt", bytes, ReadICalendarDays);
    } catch (const EDaysFileError&) {
    }
    return 0;
}
