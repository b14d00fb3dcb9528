/*
 * Lists the named days of the sheet's months, as tab-separated lines or as JSON. Both writers pass
 * a callback to the same walk over the planned pages, so they list the same days in the same
 * order. Names stay in Shift-JIS until a writer needs Unicode.
 */
#include "HolidayList.h"

#include "Export.h"

#include "DaySource.h"
#include "MonthDays.h"
#include "ShiftJis.h"

#include <QString>
#include <cstdio>
#include <functional>

namespace {

// Zero padding gives every part a fixed width for four-digit years, so 2027, 1, 1 becomes
// 2027-01-01 and the texts sort by date.
std::string DateText(std::int32_t year, std::int32_t month, std::int32_t day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Calls `day` for each named day of the months placed on the sheet, in order.
void ForEachListedDay(TCalendarX& calendar,
                      const std::function<void(const std::string& date, const TNamedDay&)>& day) {
    const TSheetPlan& plan = calendar.Plan();
    for (const TPlannedPage& page : plan.Pages()) {
        // Pages that the plan's settings leave off the sheet add no days.
        if (!page.OnSheet(plan.Settings())) continue;
        for (const TPlannedMonth& month : page.Months)
            for (const TNamedDay& named : calendar.MonthDays(month.Year, month.Month).NamedDays())
                day(DateText(month.Year, month.Month, named.Day), named);
    }
}

} // namespace

QByteArray HolidayListText(TCalendarX& calendar, TTextEncoding encoding) {
    std::string text;
    const char* end = encoding == TTextEncoding::Cp932 ? "\r\n" : "\n";
    ForEachListedDay(calendar, [&](const std::string& date, const TNamedDay& day) {
        text +=
            date + "\t" + std::string(day.Name) + "\t" + std::string(DayKindName(day.Kind)) + end;
    });
    // The text was gathered in Shift-JIS, so this encoding returns the bytes as they are; the
    // other converts the whole text once.
    if (encoding == TTextEncoding::Cp932) return QByteArray::fromStdString(text);
    return SjisToUnicode(text).toUtf8();
}

QByteArray HolidayListJson(TCalendarX& calendar) {
    std::string json = "[";
    ForEachListedDay(calendar, [&](const std::string& date, const TNamedDay& day) {
        // Only the opening bracket is there before the first object, so a size above 1 means that
        // a comma is due.
        json += json.size() > 1 ? ",\n " : "\n ";
        json += "{\"date\": \"" + date + "\", \"name\": " + JsonString(SjisToUnicode(day.Name)) +
                ", \"kind\": \"" + std::string(DayKindName(day.Kind)) + "\", \"source\": " +
                JsonString(day.Source ? QString::fromStdString(day.Source->Name()) : QString()) +
                "}";
    });
    // Without any day the result is "[]" and a line feed.
    json += json.size() > 1 ? "\n]\n" : "]\n";
    return QByteArray::fromStdString(json);
}
