/*
 * Turns months into a list of their named days, as tab-separated lines or as JSON. The months come
 * either from the pages on the sheet or from a range of years, and both writers walk them through
 * one helper that asks the caller's function for the days of each month. Names stay in Shift-JIS
 * until they are written out. The text form gathers neighbouring entries of one date into a line,
 * while the JSON form keeps an object for each entry.
 */
#include "HolidayListing.h"

#include "DaySource.h"
#include "TextConversions.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Zero-padded, so 2027, 1, 1 gives "2027-01-01". HolidayListText compares these texts to tell one
// day from the next.
std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Calls `day` for each named day of the months, in order.
void ForEachListedDay(const TListedMonths& months, const TMonthDaysOf& monthDays,
                      const std::function<void(const std::string& date, const TNamedDay&)>& day) {
    for (const auto& [year, month] : months) {
        // Held in a local so that the days outlive the loop over them and the calls made from it.
        const TMonthDays days = monthDays(year, month);
        for (const TNamedDay& named : days.NamedDays())
            day(DateText(year, month, named.Day), named);
    }
}

} // namespace

TListedMonths PlacedMonths(const TSheetPlan& plan) {
    TListedMonths months;
    for (const TPlannedPage& page : plan.Pages()) {
        // Pages that are planned but not on the sheet add no months. Nothing here removes a month
        // that occurs twice.
        if (!page.OnSheet(plan.Settings())) continue;
        for (const TPlannedMonth& month : page.Months)
            months.emplace_back(month.Year, month.Month);
    }
    return months;
}

TListedMonths MonthsOfYears(std::int32_t first, std::int32_t last) {
    TListedMonths months;
    // The counter is 64 bits wide so that ++year cannot overflow when `last` is the largest 32-bit
    // value. A `first` after `last` gives an empty list.
    for (std::int64_t year = first; year <= last; ++year)
        for (std::int32_t month = 1; month <= 12; ++month)
            months.emplace_back(static_cast<std::int32_t>(year), month);
    return months;
}

TListedMonths ListedMonths(const TCommandLine& commandLine, const TSheetPlan& plan) {
    if (const auto& years = commandLine.ListYears)
        return MonthsOfYears(years->first, years->second);
    return PlacedMonths(plan);
}

std::string HolidayListText(const TListedMonths& months, const TMonthDaysOf& monthDays,
                            TTextEncoding encoding) {
    std::string text;
    const char* end = encoding == TTextEncoding::Cp932 ? "\r\n" : "\n";
    // One line a day: the names of every source joined, each once; the kind the one whose colour
    // the day takes (a user's day over a holiday), else the first's.
    std::string date;
    // Names gathered for `date`; empty means that no line is pending.
    std::vector<std::string> names;
    TDayKind kind = TDayKind::Weekday;
    const auto flush = [&] {
        // True at the first date, when nothing has been gathered yet, and at the end of an empty
        // list.
        if (names.empty()) return;
        std::string joined;
        for (const std::string& name : names)
            joined += (joined.empty() ? "" : " / ") + name;
        text += date + "\t" + joined + "\t" + std::string(DayKindName(kind)) + end;
        names.clear();
    };
    ForEachListedDay(months, monthDays, [&](const std::string& on, const TNamedDay& day) {
        // Only neighbouring entries are merged, so the entries of one date must arrive together.
        if (on != date) {
            flush();
            date = on;
            kind = day.Kind;
        }
        // Raised to User but never lowered: national then user gives user, and so does user then
        // national.
        if (day.Kind == TDayKind::User) kind = TDayKind::User;
        // Cleaned before the comparison, so a tab or line break in a name cannot split the line,
        // and names that differ only in such characters count as one.
        const std::string name = ControlsAsSpaces(day.Name);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    // The last day has no following date to trigger its line.
    flush();
    if (encoding == TTextEncoding::Cp932) return text;
    return SjisToUtf8(text);
}

std::string HolidayListJson(const TListedMonths& months, const TMonthDaysOf& monthDays) {
    std::string json = "[";
    ForEachListedDay(months, monthDays, [&](const std::string& date, const TNamedDay& day) {
        // The string starts as "[", so a size above 1 means an object is already there and a comma
        // is due. The same test at the end makes an empty list "[]".
        json += json.size() > 1 ? ",\n " : "\n ";
        json += "{\"date\": \"" + date + "\", \"name\": " + JsonString(SjisToUtf8(day.Name)) +
                ", \"kind\": \"" + std::string(DayKindName(day.Kind)) +
                "\", \"source\": " + JsonString(day.Source ? day.Source->Name() : std::string()) +
                "}";
    });
    json += json.size() > 1 ? "\n]\n" : "]\n";
    return json;
}

std::string JsonString(std::string_view utf8) {
    std::string json = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}
