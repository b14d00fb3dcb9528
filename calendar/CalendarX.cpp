/*
 * Keeps the calendar's settings and the results of its last redraw, and hands both out as values
 * for the layout and the exports. Every property setter goes through Assign, which asks the
 * property rules first, then stores the value and redraws. Date questions leave through
 * TWidgetDates and come back to the widget's virtual operations, so the day book built on them
 * follows a descendant's overrides. The metrics are copied between the widget's fields and
 * TSheetMetrics through one table of member pointers, used in both directions.
 */
#include "CalendarX.h"

#include "CalendarProperties.h"
#include "Clamp.h"
#include "DayBook.h"

// The core's date questions, answered by the widget's virtual operations.
class TCalendarX::TWidgetDates final : public TDateRules {
  public:
    // Only the reference is kept, because the calendar is still being constructed when this object
    // is made. A question asked before a descendant's constructor starts would reach TCalendarX's
    // own answers, not the descendant's.
    explicit TWidgetDates(TCalendarX& calendar) : C(calendar) {}
    bool IsLeapYear(std::int32_t year) override { return C.IsLeapYear(year); }
    std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) override {
        return C.FirstWeekday(year, month);
    }
    bool DayAtPosition(TCalendarDate& date) override { return C.DayAtPosition(date); }
    bool PositionOfDay(TCalendarDate& date) override { return C.PositionOfDay(date); }

  private:
    TCalendarX& C;
};

// Initial values go straight into the fields, without the setters, so no redraw runs on a
// half-built object and the metrics stay 0. FDates must remain declared before FDays: members are
// initialised in declaration order, and the day book is given *FDates.
TCalendarX::TCalendarX(QWidget* owner)
    : TImage(owner), FMonthLines(std::make_unique<TStringList>()),
      FPageLines(std::make_unique<TStringList>()), FSheetLines(std::make_unique<TStringList>()),
      FHolidays(std::make_unique<TStringList>()), FEquinoxes(std::make_unique<TStringList>()),
      FAutoSM(InitialValue(cpAutoSM) != 0), FCalendarEnabled(InitialValue(cpCalendarEnabled) != 0),
      FCalendarLeft(InitialValue(cpCalendarLeft)), FCalendarTop(InitialValue(cpCalendarTop)),
      FCalendarOnly(InitialValue(cpCalendarOnly) != 0), FStartYear(InitialValue(cpStartYear)),
      FStartMonth(InitialValue(cpStartMonth)), FRowB(InitialValue(cpRowB)),
      FColB(InitialValue(cpColB)), FRowC(InitialValue(cpRowC)), FColC(InitialValue(cpColC)),
      FStartPoint(InitialValue(cpStartPoint)), FCount(InitialValue(cpCount)),
      FRCount(InitialValue(cpRCount)), FDayH(InitialValue(cpDayH)), FDayW(InitialValue(cpDayW)),
      FGapH(InitialValue(cpGapH)), FGapW(InitialValue(cpGapW)), FLines(InitialValue(cpLines) != 0),
      FSundayRed(InitialValue(cpSundayRed) != 0), FHolidayRed(InitialValue(cpHolidayRed) != 0),
      FDates(std::make_unique<TWidgetDates>(*this)), FDays(std::make_unique<TDayBook>(*FDates)) {
    FHolidays->SetText(DefaultHolidays);
    FEquinoxes->SetText(DefaultEquinoxes);
    // Both texts must be in place by now, since the day book takes its rules from the two lists
    // together.
    CompileHolidays();
    resize(105, 105);
}

// The owned objects go in reverse order of their declaration, which is the reverse of their
// creation: FEquinoxes first, FMonthLines last.
TCalendarX::~TCalendarX() = default;

// The check runs before the field changes, so it judges the new value against the other settings
// as they stand; where a rule depends on another property, the order of the setters matters. A
// bool is checked as 0 or 1. Setting the value already held is not filtered out and redraws again.
template <typename T> void TCalendarX::Assign(int property, T& field, T value) {
    if (!PropertyAccepts(*this, static_cast<TCalendarProperty>(property),
                         static_cast<std::int32_t>(value)))
        return;
    field = value;
    Redraw();
}

// The flag is stored before Redraw looks at it: switching off makes that redraw return at once,
// while switching on draws with all the settings stored in the meantime.
void TCalendarX::SetCalendarEnabled(bool value) {
    Assign(cpCalendarEnabled, FCalendarEnabled, value);
}
void TCalendarX::SetCalendarLeft(std::int32_t value) {
    Assign(cpCalendarLeft, FCalendarLeft, value);
}
void TCalendarX::SetCalendarTop(std::int32_t value) { Assign(cpCalendarTop, FCalendarTop, value); }
void TCalendarX::SetCalendarOnly(bool value) { Assign(cpCalendarOnly, FCalendarOnly, value); }
void TCalendarX::SetStartYear(std::int32_t value) { Assign(cpStartYear, FStartYear, value); }
void TCalendarX::SetStartMonth(std::int32_t value) { Assign(cpStartMonth, FStartMonth, value); }
void TCalendarX::SetRowB(std::int32_t value) { Assign(cpRowB, FRowB, value); }
void TCalendarX::SetColB(std::int32_t value) { Assign(cpColB, FColB, value); }
void TCalendarX::SetRowC(std::int32_t value) { Assign(cpRowC, FRowC, value); }
void TCalendarX::SetColC(std::int32_t value) { Assign(cpColC, FColC, value); }
void TCalendarX::SetStartPoint(std::int32_t value) { Assign(cpStartPoint, FStartPoint, value); }
void TCalendarX::SetCount(std::int32_t value) { Assign(cpCount, FCount, value); }
void TCalendarX::SetDayH(std::int32_t value) { Assign(cpDayH, FDayH, value); }
void TCalendarX::SetDayW(std::int32_t value) { Assign(cpDayW, FDayW, value); }
void TCalendarX::SetGapH(std::int32_t value) { Assign(cpGapH, FGapH, value); }
void TCalendarX::SetGapW(std::int32_t value) { Assign(cpGapW, FGapW, value); }
void TCalendarX::SetLines(bool value) { Assign(cpLines, FLines, value); }
void TCalendarX::SetSundayRed(bool value) { Assign(cpSundayRed, FSundayRed, value); }
void TCalendarX::SetHolidayRed(bool value) { Assign(cpHolidayRed, FHolidayRed, value); }
void TCalendarX::SetAutoSM(bool value) { Assign(cpAutoSM, FAutoSM, value); }

// A layout setting added to the widget must be copied here too, or the layout goes on with the
// default of TLayoutSettings. FCalendarEnabled and FRCount are not passed on: the first only gates
// the redraw, the second is computed by it.
TLayoutSettings TCalendarX::LayoutSettings() const {
    TLayoutSettings s;
    s.StartYear = FStartYear;
    s.StartMonth = FStartMonth;
    s.StartPoint = FStartPoint;
    s.RowB = FRowB;
    s.ColB = FColB;
    s.RowC = FRowC;
    s.ColC = FColC;
    s.Count = FCount;
    s.DayH = FDayH;
    s.DayW = FDayW;
    s.GapH = FGapH;
    s.GapW = FGapW;
    s.CalendarLeft = FCalendarLeft;
    s.CalendarTop = FCalendarTop;
    s.CalendarOnly = FCalendarOnly;
    s.Lines = FLines;
    s.SundayRed = FSundayRed;
    s.HolidayRed = FHolidayRed;
    s.AutoSM = FAutoSM;
    s.Style = FStyle;
    return s;
}

// No rule is asked here, so any style is stored, and an equal one still redraws.
void TCalendarX::SetStyle(const TCalendarStyle& style) {
    FStyle = style;
    Redraw();
}

// Metrics and SetMetrics both walk this table, so a metric added here is copied both ways. The 14
// must match the rows: with fewer rows the array would be filled up with null member pointers,
// which the two loops would then dereference.
const std::array<TCalendarX::TMetricField, 14>& TCalendarX::MetricFields() {
    static const std::array<TMetricField, 14> fields = {{
        {&TSheetMetrics::MonthCols, &TCalendarX::FMonthCols},
        {&TSheetMetrics::MonthRows, &TCalendarX::FMonthRows},
        {&TSheetMetrics::MonthWidth, &TCalendarX::FMonthWidth},
        {&TSheetMetrics::MonthHeight, &TCalendarX::FMonthHeight},
        {&TSheetMetrics::PageCols, &TCalendarX::FPageCols},
        {&TSheetMetrics::PageRows, &TCalendarX::FPageRows},
        {&TSheetMetrics::PageWidth, &TCalendarX::FPageWidth},
        {&TSheetMetrics::PageHeight, &TCalendarX::FPageHeight},
        {&TSheetMetrics::SheetCols, &TCalendarX::FSheetCols},
        {&TSheetMetrics::SheetRows, &TCalendarX::FSheetRows},
        {&TSheetMetrics::SheetWidth, &TCalendarX::FSheetWidth},
        {&TSheetMetrics::SheetHeight, &TCalendarX::FSheetHeight},
        {&TSheetMetrics::CharWidth, &TCalendarX::FCharWidth},
        {&TSheetMetrics::CharHeight, &TCalendarX::FCharHeight},
    }};
    return fields;
}

TSheetMetrics TCalendarX::Metrics() const {
    TSheetMetrics metrics;
    for (const TMetricField& f : MetricFields())
        metrics.*f.Metric = this->*f.Field;
    return metrics;
}

// Overwrites all the metrics at once without redrawing; the plan is not touched, so the caller has
// to keep the two in step.
void TCalendarX::SetMetrics(const TSheetMetrics& metrics) {
    for (const TMetricField& f : MetricFields())
        this->*f.Field = metrics.*f.Metric;
}

TSheetLayout TCalendarX::Layout() const {
    return {FPlan, Metrics(), PictureSize(), FDates.get(), FDays.get()};
}

TSize TCalendarX::PictureSize() const {
    // With the drawing off there is no fresh picture to ask, so the size is worked out from the
    // offset and the sheet: a left of 10 and a sheet 500 wide give 510. The sum is made in 64 bits
    // because a large offset plus the sheet could overflow 32.
    if (FCalendarOnly && !FDrawsPictures)
        return {Clamp32(std::int64_t{FCalendarLeft} + FSheetWidth),
                Clamp32(std::int64_t{FCalendarTop} + FSheetHeight)};
    // In the other cases the picture itself has the size, including one that the sheet is merely
    // drawn over.
    return {Picture().Width(), Picture().Height()};
}
