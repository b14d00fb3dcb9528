/*
 * Turns the almanac of a month's days into Shift-JIS notes and stores them in the month's day
 * model. AddAlmanacNotes takes the year from a small per-thread cache, walks the days and hands a
 * filled TDayAlmanac to SetAlmanac. TAlmanacMonthDays wraps another month source: it asks that
 * source first and then adds the notes, so the days found there stay as they were built.
 */
#include "AlmanacNotes.h"

#include "Almanac.h"
#include "TextConversions.h"

#include <array>
#include <memory>

namespace {

// The almanac of the years asked last, two so that a sheet across a new year makes each once.
const TAlmanacYear& AlmanacOf(std::int32_t year) {
    // A miss moves the newer year to the second slot and destroys the one there, so a returned
    // reference must not be held across a call for another year.
    thread_local std::array<std::unique_ptr<TAlmanacYear>, 2> kept;
    for (const auto& almanac : kept)
        if (almanac && almanac->Year() == year) return *almanac;
    kept[1] = std::move(kept[0]);
    kept[0] = std::make_unique<TAlmanacYear>(year);
    return *kept[0];
}

std::string Sjis(std::string_view utf8) { return Utf8ToSjis(utf8); }

} // namespace

void AddAlmanacNotes(TMonthDays& days) {
    if (days.Month() < 1 || days.Month() > 12 || days.Length() < 1) return;
    const TAlmanacYear& almanac = AlmanacOf(days.Year());
    // The shorter of the two lengths counts, because Day() must be asked for a date that exists
    // even if the model's month is longer.
    const std::int32_t length = std::min(days.Length(), DaysInMonth(days.Year(), days.Month()));
    for (std::int32_t d = 1; d <= length; ++d) {
        const TAlmanacDay& day = almanac.Day(days.Month(), d);
        TDayAlmanac notes;
        if (const auto rokuyo = day.Rokuyo()) notes.Rokuyo = Sjis(RokuyoName(*rokuyo));
        if (day.Lunar)
            notes.Lunar = Sjis((day.Lunar->Leap ? "閏" : "旧") + std::to_string(day.Lunar->Month) +
                               "/" + std::to_string(day.Lunar->Day));
        if (day.SolarTerm) notes.SolarTerm = Sjis(SolarTermName(*day.SolarTerm));
        // Names are joined in the order of TZassetsu with a space between them; a day without any
        // gets an empty text.
        std::string seasonal;
        for (int z = 0; z < kZassetsuCount; ++z)
            if (day.Has(static_cast<TZassetsu>(z)))
                seasonal += (seasonal.empty() ? "" : " ") +
                            std::string(ZassetsuName(static_cast<TZassetsu>(z)));
        notes.Zassetsu = Sjis(seasonal);
        if (day.Moon) {
            notes.Moon = Sjis(MoonPhaseName(*day.Moon));
            notes.Phase = day.Moon;
        }
        days.SetAlmanac(d, std::move(notes));
    }
}

TMonthDays TAlmanacMonthDays::Month(std::int32_t year, std::int32_t month, bool equinoxTable) {
    TMonthDays days = FDays.Month(year, month, equinoxTable);
    AddAlmanacNotes(days);
    return days;
}

TMonthDays TAlmanacMonthDays::ForRedPasses(std::int32_t year, std::int32_t month,
                                           const TLayoutSettings& settings) {
    TMonthDays days = FDays.ForRedPasses(year, month, settings);
    AddAlmanacNotes(days);
    return days;
}
