// BuildMonthText: the text of one month in FMonthLines: title, weekday heads and six week rows
// of DayH lines, every line FMonthCols bytes of Shift-JIS.
#include "CalendarX.h"

#include <string>

namespace {

// 日 月 火 水 木 金 土 in Shift-JIS, Sunday first.
constexpr const char* kWeekdayHeads[7] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                          "\x96\xD8", "\x8B\xE0", "\x93\x79"};

} // namespace

void TCalendarX::BuildMonthText(std::int32_t year, std::int32_t month) {
    if (month < 1 || month > 12) return;
    const std::int32_t length = MonthLength(year, month);
    const auto cols = static_cast<std::size_t>(FMonthCols);
    const auto dayW = static_cast<std::size_t>(FDayW);

    TStringList& lines = *FMonthLines;
    lines.Clear();
    lines.Reserve(2 + 6 * FDayH);

    std::string title(3 * dayW, ' ');
    title += std::to_string(month);
    if (title.size() < cols) title.append(cols - title.size(), ' ');
    lines.Add(std::move(title));

    std::string heads;
    heads.reserve(cols);
    for (const char* head : kWeekdayHeads) {
        heads += head;
        heads.append(dayW - 2, ' ');
    }
    lines.Add(std::move(heads));

    std::int32_t d = 2 - FirstWeekday(year, month);
    for (int week = 0; week < 6; ++week) {
        std::string row(7 * dayW, ' ');
        for (std::size_t k = 0; k < 7; ++k, ++d) {
            if (d < 1 || d > length) continue;
            char* cell = row.data() + k * dayW;
            if (d <= 9) {
                cell[0] = static_cast<char>('0' + d);
            } else {
                cell[0] = static_cast<char>('0' + d / 10);
                cell[1] = static_cast<char>('0' + d % 10);
            }
        }
        lines.Add(std::move(row));
        for (std::int32_t blank = 1; blank < FDayH; ++blank)
            lines.Add(std::string(cols, ' '));
    }
}
