/*
 * Ties each calendar property's rule to accessor functions that carry its value as a 32-bit
 * integer, bools included, so a property can be read, written and checked through its row. Rows
 * are reached by TCalendarProperty index or, through FindProperty, by name. PropertyAccepts judges
 * a value by the row's kind of range and by PropertyRange.
 */
#include "CalendarProperties.h"

#include "CalendarX.h"

namespace {

// Expands to two lambdas for Get and Set of one row; they capture nothing, so they convert to
// plain function pointers.
#define CX_INT(getter, setter)                                                                     \
    [](const TCalendarX& c) -> std::int32_t { return c.getter(); },                                \
        [](TCalendarX& c, std::int32_t v) { c.setter(v); }
#define CX_BOOL(getter, setter)                                                                    \
    [](const TCalendarX& c) -> std::int32_t { return c.getter() ? 1 : 0; },                        \
        [](TCalendarX& c, std::int32_t v) { c.setter(v != 0); }

} // namespace

// Rows must stand in the order of TCalendarProperty, since the enum value indexes this array.
// RCount has a null Set, to be tested before a call.
const std::array<TPropertyInfo, cpPropertyCount> CalendarProperties = {{
    {PropertyRules[cpCalendarEnabled], CX_BOOL(CalendarEnabled, SetCalendarEnabled)},
    {PropertyRules[cpCalendarLeft], CX_INT(CalendarLeft, SetCalendarLeft)},
    {PropertyRules[cpCalendarTop], CX_INT(CalendarTop, SetCalendarTop)},
    {PropertyRules[cpCalendarOnly], CX_BOOL(CalendarOnly, SetCalendarOnly)},
    {PropertyRules[cpStartYear], CX_INT(StartYear, SetStartYear)},
    {PropertyRules[cpStartMonth], CX_INT(StartMonth, SetStartMonth)},
    {PropertyRules[cpRowB], CX_INT(RowB, SetRowB)},
    {PropertyRules[cpColB], CX_INT(ColB, SetColB)},
    {PropertyRules[cpRowC], CX_INT(RowC, SetRowC)},
    {PropertyRules[cpColC], CX_INT(ColC, SetColC)},
    {PropertyRules[cpStartPoint], CX_INT(StartPoint, SetStartPoint)},
    {PropertyRules[cpCount], CX_INT(Count, SetCount)},
    {PropertyRules[cpRCount], [](const TCalendarX& c) -> std::int32_t { return c.RCount(); },
     nullptr},
    {PropertyRules[cpDayH], CX_INT(DayH, SetDayH)},
    {PropertyRules[cpDayW], CX_INT(DayW, SetDayW)},
    {PropertyRules[cpGapH], CX_INT(GapH, SetGapH)},
    {PropertyRules[cpGapW], CX_INT(GapW, SetGapW)},
    {PropertyRules[cpLines], CX_BOOL(Lines, SetLines)},
    {PropertyRules[cpSundayRed], CX_BOOL(SundayRed, SetSundayRed)},
    {PropertyRules[cpHolidayRed], CX_BOOL(HolidayRed, SetHolidayRed)},
    {PropertyRules[cpAutoSM], CX_BOOL(AutoSM, SetAutoSM)},
}};

#undef CX_INT
#undef CX_BOOL

// Names must match exactly; an unknown name gives null.
const TPropertyInfo* FindProperty(std::string_view name) {
    for (const auto& info : CalendarProperties)
        if (info.Name == name) return &info;
    return nullptr;
}

// The rule gets the present RowB and ColB, so a range fetched earlier may no longer hold once
// either changes.
std::optional<std::pair<std::int32_t, std::int32_t>> PropertyRange(const TCalendarX& calendar,
                                                                   TCalendarProperty property) {
    return PropertyRange(property, calendar.RowB(), calendar.ColB());
}

// Both ends are accepted: with a range of (1, 12), 12 passes and 13 does not.
bool PropertyAccepts(const TCalendarX& calendar, TCalendarProperty property, std::int32_t value) {
    if (CalendarProperties[property].Range == TRangeKind::ReadOnly) return false;
    const auto range = PropertyRange(calendar, property);
    return !range || (range->first <= value && value <= range->second);
}
