/*
 * Lists the almanac of every day in the given months, as tab-separated text or as a JSON array.
 * Both forms share ForEachDay, which walks the months in the order given and hands each day to a
 * callback that appends to one growing string. The text form leaves out what a day lacks, so its
 * fields have no fixed column, while the JSON form writes every key, with null or an empty array.
 */
#include "AlmanacListing.h"

#include "Almanac.h"
#include "TextConversions.h"

#include <charconv>
#include <functional>
#include <memory>

namespace {

// Pads with zeros to at least `digits` digits, the minus sign not counted: 5 with 2 gives 05, and
// -5 with 4 gives -0005. A longer number is never cut.
void AppendNumber(std::string& text, std::int64_t value, int digits = 0) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value).ptr;
    if (value < 0) text += '-';
    for (auto width = end - buffer; width < digits; ++width)
        text += '0';
    text.append(buffer, end);
}

void AppendDate(std::string& text, std::int32_t year, std::int32_t month, std::int32_t day) {
    AppendNumber(text, year, 4);
    text += '-';
    AppendNumber(text, month, 2);
    text += '-';
    AppendNumber(text, day, 2);
}

// Calls `each` for every day of the months, with its date, the almanac of its year made once.
void ForEachDay(const TListedMonths& months,
                const std::function<void(std::int32_t year, std::int32_t month, std::int32_t day,
                                         const TAlmanacDay&)>& each) {
    // Kept from one month to the next and replaced when the year changes. Months grouped by year
    // therefore build one almanac per year; alternating years would build one at each change.
    std::unique_ptr<TAlmanacYear> almanac;
    for (const auto& [year, month] : months) {
        if (!almanac || almanac->Year() != year) almanac = std::make_unique<TAlmanacYear>(year);
        const std::int32_t length = DaysInMonth(year, month);
        for (std::int32_t day = 1; day <= length; ++day)
            each(year, month, day, almanac->Day(month, day));
    }
}

} // namespace

std::string AlmanacListText(const TListedMonths& months, TTextEncoding encoding) {
    std::string text;
    // The Cp932 listing ends its lines in CR LF, the UTF-8 one in LF alone.
    const char* end = encoding == TTextEncoding::Cp932 ? "\r\n" : "\n";
    ForEachDay(months,
               [&](std::int32_t year, std::int32_t month, std::int32_t d, const TAlmanacDay& day) {
                   AppendDate(text, year, month, d);
                   if (day.Lunar) {
                       text += "\t旧";
                       AppendNumber(text, day.Lunar->Year, 4);
                       // A leap month is marked before its number, as in 旧2023-閏02-01 against
                       // 旧2023-02-01.
                       text += day.Lunar->Leap ? "-閏" : "-";
                       AppendNumber(text, day.Lunar->Month, 2);
                       text += '-';
                       AppendNumber(text, day.Lunar->Day, 2);
                   }
                   // The inner += returns text itself, so the tab and the name both land in it.
                   if (const auto rokuyo = day.Rokuyo()) (text += '\t') += RokuyoName(*rokuyo);
                   (text += '\t') += KanshiName(day.Kanshi);
                   if (day.SolarTerm) (text += '\t') += SolarTermName(*day.SolarTerm);
                   // One day can have several of these, each written as a field of its own.
                   for (int z = 0; z < kZassetsuCount; ++z)
                       if (day.Has(static_cast<TZassetsu>(z)))
                           (text += '\t') += ZassetsuName(static_cast<TZassetsu>(z));
                   if (day.Moon) (text += '\t') += MoonPhaseName(*day.Moon);
                   text += end;
               });
    if (encoding == TTextEncoding::Utf8) return text;
    // The lines are put together in UTF-8 and converted once, as a whole.
    return Utf8ToSjis(text);
}

std::string AlmanacListJson(const TListedMonths& months) {
    std::string json = "[";
    // Adds the quotes but escapes nothing, so it suits only names without quotes, backslashes or
    // control characters.
    const auto quoted = [&json](std::string_view name) { ((json += '"') += name) += '"'; };
    ForEachDay(months,
               [&](std::int32_t year, std::int32_t month, std::int32_t d, const TAlmanacDay& day) {
                   // The string starts as a lone bracket, so a size above 1 means an entry is
                   // already there and a comma must come first.
                   json += json.size() > 1 ? ",\n{\"date\":\"" : "\n{\"date\":\"";
                   AppendDate(json, year, month, d);
                   json += "\",\"lunar\":";
                   if (day.Lunar) {
                       json += "{\"year\":";
                       // Written without padding, since JSON allows no leading zeros in a number.
                       AppendNumber(json, day.Lunar->Year);
                       json += ",\"month\":";
                       AppendNumber(json, day.Lunar->Month);
                       json += ",\"day\":";
                       AppendNumber(json, day.Lunar->Day);
                       json += day.Lunar->Leap ? ",\"leap\":true}" : ",\"leap\":false}";
                   } else {
                       json += "null";
                   }
                   json += ",\"rokuyo\":";
                   if (const auto rokuyo = day.Rokuyo())
                       quoted(RokuyoName(*rokuyo));
                   else
                       json += "null";
                   json += ",\"kanshi\":";
                   quoted(KanshiName(day.Kanshi));
                   json += ",\"sekki\":";
                   if (day.SolarTerm)
                       quoted(SolarTermName(*day.SolarTerm));
                   else
                       json += "null";
                   json += ",\"zassetsu\":[";
                   // The size of json says nothing about this inner array, so its commas need a
                   // flag of their own.
                   bool first = true;
                   for (int z = 0; z < kZassetsuCount; ++z) {
                       if (!day.Has(static_cast<TZassetsu>(z))) continue;
                       if (!first) json += ',';
                       first = false;
                       quoted(ZassetsuName(static_cast<TZassetsu>(z)));
                   }
                   json += "],\"moon\":";
                   if (day.Moon)
                       quoted(MoonPhaseName(*day.Moon));
                   else
                       json += "null";
                   json += '}';
               });
    // Without any day the result is [] on one line; otherwise the closing bracket gets its own
    // line.
    json += json.size() > 1 ? "\n]\n" : "]\n";
    return json;
}
