#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

std::string_view SpanPrefix(const TRedSpan& span, const TStringList& monthLines) {
    if (span.Line < 0 || span.Line >= monthLines.Count() || span.PrefixBytes <= 0) return {};
    return std::string_view(monthLines[static_cast<int>(span.Line)])
        .substr(0, static_cast<std::size_t>(span.PrefixBytes));
}

std::vector<TGridLine> MonthGridLines(TDateRules& dates, std::int32_t year, std::int32_t month,
                                      const TSheetMetrics& m, std::int32_t dayH) {
    std::vector<TGridLine> lines;
    TCalendarDate last{year, month, dates.MonthLength(year, month), 0, 0};
    if (!dates.PositionOfDay(last)) return lines;
    const std::int32_t weeks = last.Week;

    const int cw = static_cast<int>(std::lround(static_cast<double>(m.MonthWidth) / 7));
    const int rh = m.CharHeight * dayH;
    const int right = std::min(7 * cw, m.MonthWidth);
    const int bottom = std::min(2 * m.CharHeight + rh * weeks, m.MonthHeight);

    int y = 0;
    for (int k = 1; k <= weeks + 3; ++k) {
        lines.push_back({0, y, right, y});
        y = std::min(y + (k <= 2 ? m.CharHeight : rh), bottom);
    }
    int x = 0;
    for (int k = 1; k <= 8; ++k) {
        lines.push_back({x, k == 1 || k == 8 ? 0 : m.CharHeight, x, bottom});
        x = std::min(x + cw, right);
    }
    return lines;
}
