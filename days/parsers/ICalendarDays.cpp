#include "ICalendarDays.h"

#include "DaysFileError.h"
#include "DaysText.h"
#include "UserDays.h"

#include "Messages.h"
#include "TextConversions.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// iCalendar dates have four-digit years; the days files take years 1 to 9999 (DaysText.h).
constexpr std::int32_t kLastICalendarYear = kLastDaysFileYear;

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

// a / b rounded down, for b > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The numbers of the lines that begin events, in order.
std::vector<std::int32_t> EventLines(std::string_view text) {
    std::vector<std::int32_t> lines;
    ForEachLine(text, [&lines](std::int32_t number, std::string_view line) {
        if (EqualIgnoringCase(Trimmed(line), "BEGIN:VEVENT")) lines.push_back(number);
    });
    return lines;
}

// libical notes what it could not parse as X-LIC-ERROR properties of the component. A property
// with an empty value (which RFC 5545 allows) it notes and drops: that is no error.
const char* ParseError(icalcomponent* component) {
    for (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
         error; error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        const char* text = icalproperty_get_xlicerror(error);
        if (text && std::string_view(text).rfind("No value for ", 0) == 0) continue;
        return text ? text : "";
    }
    return nullptr;
}

bool IsEmptyRule(const short* values) { return values[0] == ICAL_RECURRENCE_ARRAY_MAX; }

// Occurrences that repeat in periods of a fixed number of days: DAILY, and WEEKLY with or
// without a list of weekdays, as libical expands them (the days of the list from DTSTART on;
// DTSTART itself only when it is one of them), counted and ended as the rule says.
struct TPeriodic {
    std::int64_t PeriodStart = 0; // the first day of DTSTART's period
    std::int64_t Period = 1;
    std::vector<std::int64_t> Offsets; // sorted, within a period
    std::int64_t Start = 0;            // DTSTART
    std::int64_t FirstOffsets = 0;     // how many of the first period's fall on DTSTART or after
    std::int64_t Last = INT64_MAX;     // the last day an occurrence may begin on (UNTIL)
    std::int64_t Count = 0;            // 0: any number

    // The first day of occurrence `k` (from 0).
    std::int64_t DayOf(std::int64_t k) const {
        const auto size = static_cast<std::int64_t>(Offsets.size());
        if (k < FirstOffsets)
            return PeriodStart + Offsets[static_cast<std::size_t>(size - FirstOffsets + k)];
        k -= FirstOffsets;
        return PeriodStart + (1 + k / size) * Period + Offsets[static_cast<std::size_t>(k % size)];
    }

    // How many occurrences begin on or before `day`, COUNT and UNTIL applied.
    std::int64_t CountTo(std::int64_t day) const {
        day = std::min(day, Last);
        if (day < Start) return 0;
        const std::int64_t n = FloorDivide(day - PeriodStart, Period);
        const std::int64_t periodStart = PeriodStart + n * Period;
        const auto within = std::count_if(Offsets.begin(), Offsets.end(), [&](std::int64_t offset) {
            return periodStart + offset <= day && periodStart + offset >= Start;
        });
        const std::int64_t counted =
            n == 0 ? within
                   : FirstOffsets + (n - 1) * static_cast<std::int64_t>(Offsets.size()) + within;
        return Count == 0 ? counted : std::min(counted, Count);
    }

    // Calls `occurrence` with each first day from `from` to `to`, in order.
    void Each(std::int64_t from, std::int64_t to,
              const std::function<void(std::int64_t)>& occurrence) const {
        const std::int64_t end = CountTo(to);
        for (std::int64_t k = CountTo(from - 1); k < end; ++k)
            occurrence(DayOf(k));
    }

    // The last first day on or before `day`, if any.
    std::optional<std::int64_t> LastOnOrBefore(std::int64_t day) const {
        const std::int64_t counted = CountTo(day);
        if (counted == 0) return std::nullopt;
        return DayOf(counted - 1);
    }
};

// The rule as TPeriodic when it is one of those.
std::optional<TPeriodic> PeriodicOf(const icalrecurrencetype& rule, std::int64_t start) {
    if (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE)
        return std::nullopt;
    for (const short* values : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_month_day,
                                rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos})
        if (!IsEmptyRule(values)) return std::nullopt;
    const bool weekdays = !IsEmptyRule(rule.by_day);
    if (weekdays && rule.freq == ICAL_DAILY_RECURRENCE) return std::nullopt;
    TPeriodic periodic;
    const std::int64_t interval = std::max<std::int64_t>(1, rule.interval);
    periodic.Start = start;
    periodic.Count = std::max(0, rule.count);
    if (!icaltime_is_null_time(rule.until)) periodic.Last = DayNumberOf(rule.until);
    if (rule.freq == ICAL_DAILY_RECURRENCE) {
        periodic.Period = interval;
        periodic.PeriodStart = start;
        periodic.Offsets = {0};
    } else if (!weekdays) {
        periodic.Period = 7 * interval;
        periodic.PeriodStart = start;
        periodic.Offsets = {0};
    } else {
        // Weeks begin on WKST (1 = Sunday ... 7 = Saturday).
        const std::int64_t weekStart =
            rule.week_start == ICAL_NO_WEEKDAY ? ICAL_MONDAY_WEEKDAY : rule.week_start;
        periodic.Period = 7 * interval;
        periodic.PeriodStart = start - (WeekdayOfDayNumber(start) - weekStart + 7) % 7;
        for (std::size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX;
             ++i) {
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0) return std::nullopt;
            const std::int64_t weekday = icalrecurrencetype_day_day_of_week(rule.by_day[i]);
            periodic.Offsets.push_back((weekday - weekStart + 7) % 7);
        }
        std::sort(periodic.Offsets.begin(), periodic.Offsets.end());
        periodic.Offsets.erase(std::unique(periodic.Offsets.begin(), periodic.Offsets.end()),
                               periodic.Offsets.end());
    }
    periodic.FirstOffsets =
        std::count_if(periodic.Offsets.begin(), periodic.Offsets.end(),
                      [&](std::int64_t offset) { return periodic.PeriodStart + offset >= start; });
    return periodic;
}

// Adds runs of `length` days beginning on the days given in order, those that overlap as one.
class TSpans {
  public:
    TSpans(std::int64_t length, const std::function<void(std::int64_t, std::int64_t)>& run)
        : FLength(length), FRun(run) {}
    TSpans(const TSpans&) = delete;
    TSpans& operator=(const TSpans&) = delete;
    ~TSpans() { Flush(); }

    void Add(std::int64_t first) {
        const std::int64_t last = first + FLength - 1;
        if (FOpen && first <= FLast + 1) {
            FLast = std::max(FLast, last);
            return;
        }
        Flush();
        FOpen = true;
        FFirst = first;
        FLast = last;
    }

  private:
    void Flush() {
        if (FOpen) FRun(FFirst, FLast);
        FOpen = false;
    }

    std::int64_t FLength;
    const std::function<void(std::int64_t, std::int64_t)>& FRun;
    bool FOpen = false;
    std::int64_t FFirst = 0;
    std::int64_t FLast = 0;
};

class TEventRecurrence final : public TDayRecurrence {
  public:
    TEventRecurrence(const icalrecurrencetype& rule, const icaltimetype& start, std::int64_t length,
                     std::set<std::int64_t> excluded)
        : FRule(rule), FStart(start), FLength(length), FExcluded(std::move(excluded)),
          FPeriodic(PeriodicOf(rule, DayNumberOf(start))) {}

    void RunsIn(std::int32_t year,
                const std::function<void(std::int64_t, std::int64_t)>& run) const override {
        if (year < 1 || year > kLastICalendarYear) return;
        const std::int64_t yearFirst = DayNumber({year, 1, 1});
        const std::int64_t yearLast = DayNumber({year, 12, 31});
        if (yearLast < DayNumberOf(FStart)) return;
        TSpans spans(FLength, run);
        const auto add = [&](std::int64_t first) {
            if (!FExcluded.count(first)) spans.Add(first);
        };
        if (FPeriodic)
            PeriodicRunsIn(yearFirst, yearLast, add);
        else
            IteratedRunsIn(yearFirst, yearLast, add);
    }

  private:
    // One occurrence that reaches the year from before it (the last to begin before it, unless
    // excluded: then each back to the length), and those that begin in it.
    void PeriodicRunsIn(std::int64_t yearFirst, std::int64_t yearLast,
                        const std::function<void(std::int64_t)>& add) const {
        const TPeriodic& periodic = *FPeriodic;
        std::int64_t from = yearFirst;
        for (std::optional<std::int64_t> before = periodic.LastOnOrBefore(yearFirst - 1);
             before && *before + FLength - 1 >= yearFirst;
             before = periodic.LastOnOrBefore(*before - 1)) {
            if (!FExcluded.count(*before)) {
                from = *before;
                break;
            }
        }
        periodic.Each(from, yearLast, add);
    }

    // Through libical. A rule with COUNT is counted once, as far as the years asked, into an
    // UNTIL; the iterator then starts where the year's first run may begin.
    void IteratedRunsIn(std::int64_t yearFirst, std::int64_t yearLast,
                        const std::function<void(std::int64_t)>& add) const {
        icalrecurrencetype rule = FRule;
        if (rule.count > 0) {
            CountTo(yearLast);
            rule.count = 0;
            if (FCountEnd) {
                if (*FCountEnd < DayNumberOf(FStart) || *FCountEnd + FLength - 1 < yearFirst)
                    return;
                rule.until = DateOf(*FCountEnd);
            }
        }
        const std::int64_t start = DayNumberOf(FStart);
        // libical starts a weekly rule whose first week reaches before year 1 nowhere: it runs
        // from DTSTART.
        const bool startable =
            rule.freq != ICAL_WEEKLY_RECURRENCE || start - DayNumber({1, 1, 1}) >= 7;
        const std::int64_t from = yearFirst - (FLength - 1);
        std::optional<std::int64_t> begin;
        if (startable)
            begin = from > start ? LastBefore(rule, yearFirst, from).value_or(yearFirst) : start;
        // Made after the probes, just before it is started: libical (3.0) starts an iterator
        // made before another was started in another year nowhere. It tells nothing past 2582,
        // and starts there all the same.
        const TIterator iterator(icalrecur_iterator_new(rule, FStart));
        if (!iterator) return;
        if (begin) icalrecur_iterator_set_start(iterator.get(), DateOf(*begin));
        for (icaltimetype next = icalrecur_iterator_next(iterator.get());
             !icaltime_is_null_time(next); next = icalrecur_iterator_next(iterator.get())) {
            const std::int64_t first = DayNumberOf(next);
            if (first > yearLast) break;
            if (first + FLength - 1 >= yearFirst) add(first);
        }
    }

    // The last occurrence not excluded that begins from `from` to the day before `day`, looked
    // for in ever longer stretches back from `day`: an event may be longer than the gaps
    // between its occurrences by far.
    std::optional<std::int64_t> LastBefore(const icalrecurrencetype& rule, std::int64_t day,
                                           std::int64_t from) const {
        const std::int64_t start = DayNumberOf(FStart);
        for (std::int64_t back = 1;; back *= 2) {
            const std::int64_t probe = std::max({from, start, day - back});
            const TIterator probing(icalrecur_iterator_new(rule, FStart));
            if (!probing) return std::nullopt;
            if (probe > start) icalrecur_iterator_set_start(probing.get(), DateOf(probe));
            std::optional<std::int64_t> last;
            for (icaltimetype next = icalrecur_iterator_next(probing.get());
                 !icaltime_is_null_time(next) && DayNumberOf(next) < day;
                 next = icalrecur_iterator_next(probing.get()))
                if (!FExcluded.count(DayNumberOf(next))) last = DayNumberOf(next);
            if (last || probe == from || probe == start) return last;
        }
    }

    // Counts the occurrences of the rule with COUNT up to `day` (or its last), once.
    void CountTo(std::int64_t day) const {
        if (FCountEnd) return;
        if (!FCounter) {
            FCounter.reset(icalrecur_iterator_new(FRule, FStart));
            if (!FCounter) {
                FCountEnd = DayNumberOf(FStart);
                return;
            }
        }
        while (FCountedTo <= day) {
            const icaltimetype next = icalrecur_iterator_next(FCounter.get());
            if (icaltime_is_null_time(next) || ++FCounted >= FRule.count) {
                // None at all ends before DTSTART.
                FCountEnd = !icaltime_is_null_time(next) ? DayNumberOf(next)
                            : FCounted > 0               ? FCountedTo
                                                         : INT64_MIN;
                FCounter.reset();
                return;
            }
            FCountedTo = DayNumberOf(next);
        }
    }

    icalrecurrencetype FRule;
    icaltimetype FStart;
    std::int64_t FLength;
    std::set<std::int64_t> FExcluded;
    std::optional<TPeriodic> FPeriodic;
    // The counting of a rule with COUNT so far: the iterator, the occurrences and the day of
    // the last counted, and the last occurrence once all are counted. GUI thread only.
    mutable TIterator FCounter;
    mutable std::int32_t FCounted = 0;
    mutable std::int64_t FCountedTo = INT64_MIN;
    mutable std::optional<std::int64_t> FCountEnd;
};

std::string NameOf(icalcomponent* event) {
    const char* summary = icalcomponent_get_summary(event);
    return summary ? Utf8ToSjis(summary) : std::string();
}

// libical's words, which end in the line it could not read: cut after 60 characters.
[[noreturn]] void CannotRead(const std::string& where, const char* error) {
    constexpr std::size_t kMostCharacters = 60;
    std::string text = error;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == kMostCharacters) {
            text = text.substr(0, i) + "\xE2\x80\xA6";
            break;
        }
    }
    throw EDaysFileError(Message(QT_TRANSLATE_NOOP("DaysFile", "%1: libical cannot read it: %2"),
                                 {where, Printable(text)}));
}

// The occurrences that other events of the same UID move or cancel (RECURRENCE-ID), by UID.
using TOverrides = std::map<std::string, std::set<std::int64_t>>;

bool IsCancelled(icalcomponent* event) {
    return icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;
}

bool IsOverride(icalcomponent* event) {
    return icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
}

void ReadEvent(icalcomponent* event, const std::string& where, const TOverrides& overrides,
               TUserDays& days) {
    if (const char* error = ParseError(event)) CannotRead(where, error);
    // A cancelled event has no days, a cancelled occurrence none of its own.
    if (IsCancelled(event)) return;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start))
        throw EDaysFileError(
            Message(QT_TRANSLATE_NOOP("DaysFile", "%1: the event has no DTSTART"), {where}));
    if (!start.is_date) return; // at a time of day
    if (!IsDaysFileDate({start.year, start.month, start.day}))
        throw EDaysFileError(
            Message(QT_TRANSLATE_NOOP("DaysFile", "%1: DTSTART is not a date"), {where}));
    // DTEND (or DTSTART and DURATION) ends the event on the day before it.
    std::int64_t length = 1;
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (!icaltime_is_null_time(end))
        length = std::max<std::int64_t>(1, DayNumberOf(end) - DayNumberOf(start));
    const std::string name = NameOf(event);

    for (icalproperty* p = IsOverride(event)
                               ? nullptr
                               : icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY);
         p; p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        const icaltimetype date = icalproperty_get_rdate(p).time;
        if (!icaltime_is_null_time(date)) {
            const std::int64_t first = DayNumberOf(date);
            days.AddRun(DateOfDayNumber(first), DateOfDayNumber(first + length - 1), name);
        }
    }
    // An occurrence moved is a single event.
    icalproperty* rrule =
        IsOverride(event) ? nullptr : icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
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
    // libical (3.0) repeats nothing from a later year: only the rules worked out here do.
    constexpr std::int32_t kLastLibicalStart = 2582;
    if (start.year > kLastLibicalStart && !PeriodicOf(rule, DayNumberOf(start)))
        throw EDaysFileError(Message(
            QT_TRANSLATE_NOOP("DaysFile", "%1: a rule by month or year, or by parts of them, "
                                          "repeats days from a DTSTART up to %2 only"),
            {where, std::to_string(kLastLibicalStart)}));
    std::set<std::int64_t> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
        excluded.insert(DayNumberOf(icalproperty_get_exdate(p)));
    if (const char* uid = icalcomponent_get_uid(event)) {
        const auto moved = overrides.find(uid);
        if (moved != overrides.end()) excluded.insert(moved->second.begin(), moved->second.end());
    }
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
    if (!calendar) {
        bool ended = false;
        ForEachLine(text, [&ended](std::int32_t, std::string_view line) {
            ended = ended || EqualIgnoringCase(Trimmed(line), "END:VCALENDAR");
        });
        throw EDaysFileError(
            ended ? Message(QT_TRANSLATE_NOOP("DaysFile", "%1: no VCALENDAR in it"),
                            {Printable(file)})
                  : Message(QT_TRANSLATE_NOOP("DaysFile",
                                              "%1: ends before the END:VCALENDAR of its calendar"),
                            {Printable(file)}));
    }
    if (const char* error = ParseError(calendar)) CannotRead(Printable(file), error);

    TOverrides overrides;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* uid = icalcomponent_get_uid(event);
        if (!uid || !IsOverride(event)) continue;
        const icaltimetype moved = icalcomponent_get_recurrenceid(event);
        if (!icaltime_is_null_time(moved) && IsDaysFileDate({moved.year, moved.month, moved.day}))
            overrides[uid].insert(DayNumberOf(moved));
    }

    const std::vector<std::int32_t> lines = EventLines(text);
    std::size_t index = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const std::string where =
            index < lines.size() ? Where(file, lines[index]) : Printable(file);
        ++index;
        ReadEvent(event, where, overrides, days);
    }
}
