#include "ICalendarDays.h"

#include "DaysFileError.h"
#include "DaysText.h"
#include "UserDays.h"

#include "Messages.h"
#include "TextConversions.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <vector>

namespace {

struct TComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
struct TIteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using TComponent = std::unique_ptr<icalcomponent, TComponentFree>;
using TIterator = std::unique_ptr<icalrecur_iterator, TIteratorFree>;

// iCalendar dates have four-digit years.
constexpr std::int32_t kLastICalendarYear = 9999;

std::int64_t DayNumberOf(const icaltimetype& time) {
    return DayNumber({time.year, time.month, time.day});
}

icaltimetype DateOf(std::int64_t dayNumber) {
    const TCivilDate date = DateOfDayNumber(dayNumber);
    icaltimetype time = icaltime_null_date();
    time.year = date.Year;
    time.month = date.Month;
    time.day = date.Day;
    return time;
}

// The numbers of the lines that begin events, in order.
std::vector<std::int32_t> EventLines(std::string_view text) {
    std::vector<std::int32_t> lines;
    ForEachLine(text, [&lines](std::int32_t number, std::string_view line) {
        if (EqualIgnoringCase(Trimmed(line), "BEGIN:VEVENT")) lines.push_back(number);
    });
    return lines;
}

// libical notes what it could not parse as X-LIC-ERROR properties of the component.
const char* ParseError(icalcomponent* component) {
    icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
    return error ? icalproperty_get_xlicerror(error) : nullptr;
}

class TEventRecurrence final : public TDayRecurrence {
  public:
    TEventRecurrence(const icalrecurrencetype& rule, const icaltimetype& start, std::int64_t length,
                     std::set<std::int64_t> excluded)
        : FRule(rule), FStart(start), FLength(length), FExcluded(std::move(excluded)) {}

    void RunsIn(std::int32_t year,
                const std::function<void(std::int64_t, std::int64_t)>& run) const override {
        if (year < FStart.year || year > kLastICalendarYear) return;
        const std::int64_t yearFirst = DayNumber({year, 1, 1});
        const std::int64_t yearLast = DayNumber({year, 12, 31});
        const TIterator iterator(icalrecur_iterator_new(FRule, FStart));
        if (!iterator) return;
        // Without a COUNT the iterator can start at the first occurrence that may reach the
        // year; with one it counts from the start.
        const std::int64_t from = yearFirst - (FLength - 1);
        if (FRule.count == 0 && from > DayNumberOf(FStart))
            icalrecur_iterator_set_start(iterator.get(), DateOf(from));
        for (icaltimetype next = icalrecur_iterator_next(iterator.get());
             !icaltime_is_null_time(next); next = icalrecur_iterator_next(iterator.get())) {
            const std::int64_t first = DayNumberOf(next);
            if (first > yearLast) break;
            const std::int64_t last = first + FLength - 1;
            if (last >= yearFirst && !FExcluded.count(first)) run(first, last);
        }
    }

  private:
    icalrecurrencetype FRule;
    icaltimetype FStart;
    std::int64_t FLength;
    std::set<std::int64_t> FExcluded;
};

std::string NameOf(icalcomponent* event) {
    const char* summary = icalcomponent_get_summary(event);
    return summary ? Utf8ToSjis(summary) : std::string();
}

[[noreturn]] void CannotRead(const std::string& where, const char* error) {
    throw EDaysFileError(Message(QT_TRANSLATE_NOOP("DaysFile", "%1: libical cannot read it: %2"),
                                 {where, Printable(error)}));
}

void ReadEvent(icalcomponent* event, const std::string& where, TUserDays& days) {
    if (const char* error = ParseError(event)) CannotRead(where, error);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start))
        throw EDaysFileError(
            Message(QT_TRANSLATE_NOOP("DaysFile", "%1: the event has no DTSTART"), {where}));
    if (!start.is_date) return; // at a time of day
    if (!icaltime_is_valid_time(start) || start.day > DaysInMonth(start.year, start.month))
        throw EDaysFileError(
            Message(QT_TRANSLATE_NOOP("DaysFile", "%1: DTSTART is not a date"), {where}));
    // DTEND (or DTSTART and DURATION) ends the event on the day before it.
    std::int64_t length = 1;
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (!icaltime_is_null_time(end))
        length = std::max<std::int64_t>(1, DayNumberOf(end) - DayNumberOf(start));
    const std::string name = NameOf(event);

    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaltimetype date = icalproperty_get_rdate(p).time;
        if (!icaltime_is_null_time(date)) {
            const std::int64_t first = DayNumberOf(date);
            days.AddRun(DateOfDayNumber(first), DateOfDayNumber(first + length - 1), name);
        }
    }
    icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (!rrule) {
        const std::int64_t first = DayNumberOf(start);
        days.AddRun(DateOfDayNumber(first), DateOfDayNumber(first + length - 1), name);
        return;
    }
    const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
    if (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE &&
        rule.freq != ICAL_MONTHLY_RECURRENCE && rule.freq != ICAL_YEARLY_RECURRENCE)
        throw EDaysFileError(
            rule.freq == ICAL_NO_RECURRENCE
                ? Message(QT_TRANSLATE_NOOP("DaysFile",
                                            "%1: RRULE repeats by nothing it can read; days "
                                            "repeat DAILY, WEEKLY, MONTHLY or YEARLY"),
                          {where})
                : Message(QT_TRANSLATE_NOOP("DaysFile", "%1: RRULE repeats by %2; days repeat "
                                                        "DAILY, WEEKLY, MONTHLY or YEARLY"),
                          {where, icalrecur_freq_to_string(rule.freq)}));
    std::set<std::int64_t> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        excluded.insert(DayNumberOf(icalproperty_get_exdate(p)));
    days.AddRecurrence(std::make_unique<TEventRecurrence>(rule, start, length, std::move(excluded)),
                       name);
}

} // namespace

void ReadICalendarDays(std::string_view text, const std::string& file, TUserDays& days) {
    icalerror_set_errors_are_fatal(0);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::string terminated(text);
    const TComponent root(icalparser_parse_string(terminated.c_str()));
    icalcomponent* calendar = root.get();
    if (calendar && icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT)
        calendar = icalcomponent_get_first_component(calendar, ICAL_VCALENDAR_COMPONENT);
    if (!calendar)
        throw EDaysFileError(
            Message(QT_TRANSLATE_NOOP("DaysFile", "%1: no VCALENDAR in it"), {Printable(file)}));
    if (const char* error = ParseError(calendar)) CannotRead(Printable(file), error);

    const std::vector<std::int32_t> lines = EventLines(text);
    std::size_t index = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const std::string where =
            index < lines.size() ? Where(file, lines[index]) : Printable(file);
        ++index;
        ReadEvent(event, where, days);
    }
}
