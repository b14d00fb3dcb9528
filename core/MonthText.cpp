#include "MonthText.h"

#include <string>

namespace {

// 日 月 火 水 木 金 土 in Shift-JIS, Sunday first.
constexpr const char* kWeekdayHeads[7] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                          "\x96\xD8", "\x8B\xE0", "\x93\x79"};

} // namespace

void BuildMonthLines(TDateRules& dates, std::int32_t year, std::int32_t month, std::int32_t dayW,
                     std::int32_t dayH, TStringList& lines) {
    if (month < 1 || month > 12) return;
    const std::int32_t length = dates.MonthLength(year, month);
    const auto width = static_cast<std::size_t>(dayW);
    const std::size_t cols = 7 * width;

    lines.Clear();
    lines.Reserve(2 + 6 * dayH);

    std::string title(3 * width, ' ');
    title += std::to_string(month);
    if (title.size() < cols) title.append(cols - title.size(), ' ');
    lines.Add(std::move(title));

    std::string heads;
    heads.reserve(cols);
    for (const char* head : kWeekdayHeads) {
        heads += head;
        heads.append(width - 2, ' ');
    }
    lines.Add(std::move(heads));

    std::int32_t d = 2 - dates.FirstWeekday(year, month);
    for (int week = 0; week < 6; ++week) {
        std::string row(cols, ' ');
        for (std::size_t k = 0; k < 7; ++k, ++d) {
            if (d < 1 || d > length) continue;
            char* cell = row.data() + k * width;
            if (d <= 9) {
                cell[0] = static_cast<char>('0' + d);
            } else {
                cell[0] = static_cast<char>('0' + d / 10);
                cell[1] = static_cast<char>('0' + d % 10);
            }
        }
        lines.Add(std::move(row));
        for (std::int32_t blank = 1; blank < dayH; ++blank)
            lines.Add(std::string(cols, ' '));
    }
}
