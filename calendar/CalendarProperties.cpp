#include "CalendarProperties.h"

#include "CalendarX.h"

namespace {

using enum TPropertyType;
using enum TRangeKind;

#define CX_INT(getter, setter)                                                                     \
    [](const TCalendarX& c) -> std::int32_t { return c.getter(); },                                \
        [](TCalendarX& c, std::int32_t v) { c.setter(v); }
#define CX_BOOL(getter, setter)                                                                    \
    [](const TCalendarX& c) -> std::int32_t { return c.getter() ? 1 : 0; },                        \
        [](TCalendarX& c, std::int32_t v) { c.setter(v != 0); }

} // namespace

const std::array<TPropertyInfo, cpPropertyCount> CalendarProperties = {{
    {"CalendarEnabled", Boolean, 0, 0, Any, 0, 1, CX_BOOL(CalendarEnabled, SetCalendarEnabled)},
    {"CalendarLeft", Integer, 0, 0, Any, INT32_MIN, INT32_MAX,
     CX_INT(CalendarLeft, SetCalendarLeft)},
    {"CalendarTop", Integer, 0, 0, Any, INT32_MIN, INT32_MAX, CX_INT(CalendarTop, SetCalendarTop)},
    {"CalendarOnly", Boolean, 1, 1, Any, 0, 1, CX_BOOL(CalendarOnly, SetCalendarOnly)},
    {"StartYear", Integer, 2024, std::nullopt, Any, INT32_MIN, INT32_MAX,
     CX_INT(StartYear, SetStartYear)},
    {"StartMonth", Integer, 1, 1, Between, 1, 12, CX_INT(StartMonth, SetStartMonth)},
    {"RowB", Integer, 4, 4, Between, 1, 12, CX_INT(RowB, SetRowB)},
    {"ColB", Integer, 3, 3, Between, 1, 12, CX_INT(ColB, SetColB)},
    {"RowC", Integer, 1, 1, Between, 1, 12, CX_INT(RowC, SetRowC)},
    {"ColC", Integer, 1, 1, Between, 1, 12, CX_INT(ColC, SetColC)},
    {"StartPoint", Integer, 1, 1, StartPoint, 1, 144, CX_INT(StartPoint, SetStartPoint)},
    {"Count", Integer, 12, 12, Between, 1, 144, CX_INT(Count, SetCount)},
    {"RCount", Integer, 0, std::nullopt, ReadOnly, 0, 0,
     [](const TCalendarX& c) -> std::int32_t { return c.RCount(); }, nullptr},
    {"DayH", Integer, 1, 1, Between, 1, 10, CX_INT(DayH, SetDayH)},
    {"DayW", Integer, 4, 4, Between, 3, 10, CX_INT(DayW, SetDayW)},
    {"GapH", Integer, 1, 1, Between, 0, 10, CX_INT(GapH, SetGapH)},
    {"GapW", Integer, 2, 2, Between, 0, 10, CX_INT(GapW, SetGapW)},
    {"Lines", Boolean, 0, 0, Any, 0, 1, CX_BOOL(Lines, SetLines)},
    {"SundayRed", Boolean, 0, 0, Any, 0, 1, CX_BOOL(SundayRed, SetSundayRed)},
    {"HolidayRed", Boolean, 0, 0, Any, 0, 1, CX_BOOL(HolidayRed, SetHolidayRed)},
    {"AutoSM", Boolean, 1, 1, Any, 0, 1, CX_BOOL(AutoSM, SetAutoSM)},
}};

#undef CX_INT
#undef CX_BOOL

const TPropertyInfo* FindProperty(std::string_view name) {
    for (const auto& info : CalendarProperties)
        if (info.Name == name) return &info;
    return nullptr;
}

std::optional<std::pair<std::int32_t, std::int32_t>> PropertyRange(const TCalendarX& calendar,
                                                                   TCalendarProperty property) {
    return PropertyRange(property, calendar.RowB(), calendar.ColB());
}

std::optional<std::pair<std::int32_t, std::int32_t>>
PropertyRange(TCalendarProperty property, std::int32_t rowB, std::int32_t colB) {
    const TPropertyInfo& info = CalendarProperties[property];
    switch (info.Range) {
    case Between:
        return std::pair{info.Min, info.Max};
    case StartPoint:
        return std::pair{std::int32_t{1}, rowB * colB};
    case Any:
    case ReadOnly:
        break;
    }
    return std::nullopt;
}

bool PropertyAccepts(const TCalendarX& calendar, TCalendarProperty property, std::int32_t value) {
    if (CalendarProperties[property].Range == ReadOnly) return false;
    const auto range = PropertyRange(calendar, property);
    return !range || (range->first <= value && value <= range->second);
}
