#include "DateRules.h"
#include "DaysFile.h"
#include "DaysFileError.h"
#include "ICalendarDays.h"
#include "MonthDays.h"
#include "UserDays.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any bytes are days or one refusal: CSV, plain text and iCalendar alike. The days are then
// asked for, month by month, in years far apart, as a calendar asks for them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        CheckDaysFileSize("fuzz.txt", static_cast<std::int64_t>(size));
        const auto days = ParseDaysFile("fuzz.txt", bytes, ReadICalendarDays);
        TGregorianRules dates;
        for (const std::int32_t year : {1, 2027, 2583, 9999})
            for (std::int32_t month = 1; month <= 12; ++month) {
                TMonthDays named;
                named.Start(year, month, dates.MonthLength(year, month),
                            dates.FirstWeekday(year, month));
                days->AddDays(named, dates);
            }
    } catch (const EDaysFileError&) {
    }
    return 0;
}
