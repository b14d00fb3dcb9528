/*
 * Checks the calendar component's properties: their initial values, the range each setter accepts,
 * when a setter redraws, and what storage writes and reads back. The expectations stand in two
 * hand-written tables, kProperties and kRangeCases, which the tests loop over. kProperties is
 * matched by index with CalendarProperties and with the Qt meta-object, so its order is part of
 * what is checked. RedrawCounter detects redraws, and comparing two Snapshots shows that a refused
 * value leaves no trace. Until SetCalendarEnabled(true) is called, setters are expected to store
 * their value and draw nothing.
 */
#include "CalendarConstants.h"
#include "CalendarProperties.h"
#include "CalendarX.h"
#include "Exceptions.h"
#include "PropertyStorage.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using enum TPropertyType;
using enum TRangeKind;

// A component that counts the FirstWeekday calls: every redraw that draws builds at least one
// month, and every month text asks FirstWeekday.
class RedrawCounter : public TestCalendar {
  public:
    // Passes the call on, so the counter does not alter what is drawn. One redraw may add several
    // calls, so the tests compare with zero or with a measured redraw instead of a fixed number.
    std::int32_t FirstWeekday(std::int32_t year, std::int32_t month) override {
        ++Calls;
        return TestCalendar::FirstWeekday(year, month);
    }
    // Returns the increase rather than the total, which leaves out redraws made earlier, such as
    // the one in SwitchOn.
    template <typename F> int CallsDuring(F&& action) {
        const int before = Calls;
        action();
        return Calls - before;
    }
    int Calls = 0;
};

// Drawing switched on, with one month and no resizing of the picture, so redraws stay cheap.
void SwitchOn(RedrawCounter& c) {
    c.SetCount(1);
    c.SetCalendarOnly(false);
    // Comes last so that the two setters above only store, and the first drawing already has a
    // single month.
    c.SetCalendarEnabled(true);
}

// A copy of the property values, texts, metrics and picture that stays as it was while the
// component goes on changing.
struct Snapshot {
    std::vector<std::int32_t> Properties;
    std::vector<std::string> Sheet, Page, Month;
    std::vector<std::int32_t> Metrics;
    QImage Picture;
};

Snapshot Take(TestCalendar& c) {
    Snapshot s;
    // Walking the table covers a property added to CalendarProperties without a change here.
    for (const TPropertyInfo& info : CalendarProperties)
        s.Properties.push_back(info.Get(c));
    s.Sheet = c.SheetLines().Lines();
    s.Page = c.PageLines().Lines();
    s.Month = c.MonthLines().Lines();
    // Same order as AllMetrics. A failed comparison reports only an element's position, so this
    // order tells which metric differs: element 0 is MonthCols, element 13 is CharHeight.
    s.Metrics = {c.MonthCols(),  c.MonthRows(),   c.MonthWidth(), c.MonthHeight(), c.PageCols(),
                 c.PageRows(),   c.PageWidth(),   c.PageHeight(), c.SheetCols(),   c.SheetRows(),
                 c.SheetWidth(), c.SheetHeight(), c.CharWidth(),  c.CharHeight()};
    // QImage is implicitly shared: the copy costs little, and its pixels stay as they were when
    // another copy is painted on.
    s.Picture = c.Picture().Bitmap().Image();
    return s;
}

void ExpectSame(const Snapshot& before, const Snapshot& after) {
    EXPECT_EQ(after.Properties, before.Properties);
    EXPECT_EQ(after.Sheet, before.Sheet);
    EXPECT_EQ(after.Page, before.Page);
    EXPECT_EQ(after.Month, before.Month);
    EXPECT_EQ(after.Metrics, before.Metrics);
    EXPECT_TRUE(after.Picture == before.Picture);
}

std::vector<std::int32_t> AllMetrics(const TCalendarX& c) {
    return {c.MonthCols(),  c.MonthRows(),   c.MonthWidth(), c.MonthHeight(), c.PageCols(),
            c.PageRows(),   c.PageWidth(),   c.PageHeight(), c.SheetCols(),   c.SheetRows(),
            c.SheetWidth(), c.SheetHeight(), c.CharWidth(),  c.CharHeight()};
}

struct ExpectedProperty {
    std::string_view Name;
    TPropertyType Type;
    std::int32_t Initial;
    // Empty means there is no default to compare with, so StartYear is stored even while it holds
    // its initial 2024. RCount has none either, but as a read-only property it is not stored at
    // all.
    std::optional<std::int32_t> StoredDefault;
    TRangeKind Range;
    std::int32_t Min, Max; // for Between only
    // Goes through the getter itself, so a CalendarProperties entry whose Get reads some other
    // property will disagree with it.
    std::int32_t (*Read)(const TCalendarX&);
    std::int32_t Probe; // an accepted value other than the initial one
};

// A lambda without captures converts to the function pointer in Read, and the stated return type
// turns the bool getters into 0 or 1.
#define READ(getter) [](const TCalendarX& c) -> std::int32_t { return c.getter(); }

// Rows must stand at the same positions as in CalendarProperties, since the tests index both with
// one counter. StartPoint has no fixed bounds because its upper limit is the current grid: 4 x 3 =
// 12 as constructed, which admits the probe 6. RCount's probe is not assigned, as the loops skip
// ReadOnly.
const ExpectedProperty kProperties[] = {
    {"CalendarEnabled", Boolean, 0, 0, Any, 0, 0, READ(CalendarEnabled), 1},
    {"CalendarLeft", Integer, 0, 0, Any, 0, 0, READ(CalendarLeft), -17},
    {"CalendarTop", Integer, 0, 0, Any, 0, 0, READ(CalendarTop), 23},
    {"CalendarOnly", Boolean, 1, 1, Any, 0, 0, READ(CalendarOnly), 0},
    {"StartYear", Integer, 2024, std::nullopt, Any, 0, 0, READ(StartYear), -333},
    {"StartMonth", Integer, 1, 1, Between, 1, 12, READ(StartMonth), 9},
    {"RowB", Integer, 4, 4, Between, 1, 12, READ(RowB), 7},
    {"ColB", Integer, 3, 3, Between, 1, 12, READ(ColB), 11},
    {"RowC", Integer, 1, 1, Between, 1, 12, READ(RowC), 2},
    {"ColC", Integer, 1, 1, Between, 1, 12, READ(ColC), 5},
    {"StartPoint", Integer, 1, 1, StartPoint, 0, 0, READ(StartPoint), 6},
    {"Count", Integer, 12, 12, Between, 1, 144, READ(Count), 100},
    {"RCount", Integer, 0, std::nullopt, ReadOnly, 0, 0, READ(RCount), 0},
    {"DayH", Integer, 1, 1, Between, 1, 10, READ(DayH), 3},
    {"DayW", Integer, 4, 4, Between, 3, 10, READ(DayW), 8},
    {"GapH", Integer, 1, 1, Between, 0, 10, READ(GapH), 0},
    {"GapW", Integer, 2, 2, Between, 0, 10, READ(GapW), 10},
    {"Lines", Boolean, 0, 0, Any, 0, 0, READ(Lines), 1},
    {"SundayRed", Boolean, 0, 0, Any, 0, 0, READ(SundayRed), 1},
    {"HolidayRed", Boolean, 0, 0, Any, 0, 0, READ(HolidayRed), 1},
    {"AutoSM", Boolean, 1, 1, Any, 0, 0, READ(AutoSM), 0},
};

#undef READ

} // namespace

// ---- A new instance --------------------------------------------------------------------------

TEST(CalendarComponent, NewInstanceOwnsTheBuiltInListsAndBlankTexts) {
    TestCalendar c;
    ASSERT_EQ(c.Holidays().Count(), 16);
    EXPECT_EQ(c.Holidays()[0], "0101");
    EXPECT_EQ(c.Holidays()[15], "1123");
    // Text() ends the last line with CR LF too, while the constant has it only between entries;
    // hence the added ending.
    EXPECT_EQ(c.Holidays().Text(), std::string(DefaultHolidays) + "\r\n");
    ASSERT_EQ(c.Equinoxes().Count(), 31);
    EXPECT_EQ(c.Equinoxes()[0], "22202020");
    EXPECT_EQ(c.Equinoxes()[30], "23202050");
    EXPECT_EQ(c.Equinoxes().Text(), std::string(DefaultEquinoxes) + "\r\n");
    EXPECT_EQ(c.MonthLines().Count(), 0);
    EXPECT_EQ(c.PageLines().Count(), 0);
    EXPECT_EQ(c.SheetLines().Count(), 0);
    EXPECT_EQ(c.RCount(), 0);
    EXPECT_EQ(AllMetrics(c), std::vector<std::int32_t>(14, 0));
}

TEST(CalendarComponent, PropertyTableListsThePublishedPropertiesInDeclarationOrder) {
    // Stops the test on a size mismatch, because the loop uses positions of one table to index the
    // other.
    ASSERT_EQ(CalendarProperties.size(), std::size(kProperties));
    for (std::size_t i = 0; i < CalendarProperties.size(); ++i) {
        const TPropertyInfo& info = CalendarProperties[i];
        const ExpectedProperty& e = kProperties[i];
        SCOPED_TRACE(e.Name);
        EXPECT_EQ(info.Name, e.Name);
        EXPECT_EQ(info.Type, e.Type);
        EXPECT_EQ(info.Initial, e.Initial);
        EXPECT_EQ(info.StoredDefault, e.StoredDefault);
        EXPECT_EQ(info.Range, e.Range);
        if (e.Range == Between) {
            EXPECT_EQ(info.Min, e.Min);
            EXPECT_EQ(info.Max, e.Max);
        }
        // A null Set marks a read-only property, so code that assigns through the table has to
        // check for it first.
        EXPECT_EQ(info.Set == nullptr, e.Range == ReadOnly);
        // Compares addresses: the result is the table's own entry, not a copy of it.
        EXPECT_EQ(FindProperty(e.Name), &info);
    }
    EXPECT_EQ(FindProperty("Nope"), nullptr);
    // The lookup is case-sensitive: "RowB" is found, "rowb" is not.
    EXPECT_EQ(FindProperty("rowb"), nullptr);
}

// The same properties for Qt's object model, so a Designer form can hold the component: in
// declaration order after the image control's own, with RCount read-only and never stored.
TEST(CalendarComponent, QtPropertiesAreThePublishedProperties) {
    const QMetaObject& meta = TCalendarX::staticMetaObject;
    // propertyOffset skips the properties inherited from the base classes, so only those
    // TCalendarX declares itself are counted and read below.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(),
              static_cast<int>(std::size(kProperties)));
    TCalendarX c;
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        const ExpectedProperty& e = kProperties[i];
        SCOPED_TRACE(e.Name);
        const QMetaProperty property = meta.property(meta.propertyOffset() + static_cast<int>(i));
        EXPECT_EQ(std::string_view(property.name()), e.Name);
        EXPECT_EQ(property.isWritable(), e.Range != ReadOnly);
        EXPECT_EQ(property.isStored(), e.Range != ReadOnly);
        EXPECT_EQ(property.typeId(), e.Type == Boolean ? QMetaType::Bool : QMetaType::Int);
        EXPECT_EQ(property.read(&c).toInt(), e.Initial);
    }
    EXPECT_GE(TImage::staticMetaObject.indexOfProperty("AutoSize"), 0);

    // Written through the meta-object, a value goes through its setter and its range check.
    EXPECT_TRUE(c.setProperty("StartYear", 1999));
    EXPECT_EQ(c.StartYear(), 1999);
    // The setter returns nothing, so the refusal shows only in the value: 13 is above the limit of
    // 12, and the initial 3 remains.
    c.setProperty("ColB", 13);
    EXPECT_EQ(c.ColB(), 3);
    c.setProperty("AutoSize", true);
    EXPECT_TRUE(c.AutoSize());
}

TEST(CalendarComponent, NewInstanceHoldsTheInitialValues) {
    TCalendarX c;
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        SCOPED_TRACE(kProperties[i].Name);
        // The direct getter and the table's Get are checked separately, so a failure shows which
        // of the two is wrong.
        EXPECT_EQ(kProperties[i].Read(c), kProperties[i].Initial);
        EXPECT_EQ(CalendarProperties[i].Get(c), kProperties[i].Initial);
    }
}

TEST(CalendarComponent, PropertyTableAccessorsReachTheirOwnProperty) {
    for (std::size_t i = 0; i < std::size(kProperties); ++i) {
        const ExpectedProperty& e = kProperties[i];
        if (e.Range == ReadOnly) continue;
        SCOPED_TRACE(e.Name);
        // A new component for each property keeps earlier probes out of the check. The inner loop
        // expects the other properties at their initial values, which catches a Set that writes to
        // the wrong one.
        TCalendarX c;
        CalendarProperties[i].Set(c, e.Probe);
        EXPECT_EQ(CalendarProperties[i].Get(c), e.Probe);
        for (std::size_t j = 0; j < std::size(kProperties); ++j) {
            // The probe for CalendarEnabled is 1, so it starts a drawing, and that updates RCount.
            // In this one pair the second property may rightly change.
            if (j == cpRCount && i == cpCalendarEnabled) continue; // switching on redraws
            EXPECT_EQ(kProperties[j].Read(c), j == i ? e.Probe : kProperties[j].Initial)
                << kProperties[j].Name;
        }
    }
}

TEST(CalendarComponent, Constants) {
    const std::string_view holidays[] = {"0101", "01M2", "0211", "0223", "0320", "0429",
                                         "0503", "0504", "0505", "07M3", "0811", "09M3",
                                         "0923", "10M2", "1103", "1123"};
    const std::string_view equinoxes[] = {
        "22202020", "23202021", "23212022", "23212023", "22202024", "23202025", "23202026",
        "23212027", "22202028", "23202029", "23202030", "23212031", "22202032", "23202033",
        "23202034", "23212035", "22202036", "23202037", "23202038", "23212039", "22202040",
        "23202041", "23202042", "23212043", "22202044", "22202045", "23202046", "23212047",
        "22202048", "22202049", "23202050"};
    // Puts CR LF between the entries only, which accounts for the sizes below: 16 * 4 + 15 * 2 =
    // 94 and 31 * 8 + 30 * 2 = 308.
    auto join = [](auto const& lines) {
        std::string text;
        for (std::string_view line : lines) {
            if (!text.empty()) text += "\r\n";
            text += line;
        }
        return text;
    };
    EXPECT_EQ(DefaultHolidays.size(), 94u);
    EXPECT_EQ(DefaultHolidays, join(holidays));
    EXPECT_EQ(DefaultEquinoxes.size(), 308u);
    EXPECT_EQ(DefaultEquinoxes, join(equinoxes));
    EXPECT_EQ(WeekdayCodes, "SMTWtFs");
    const std::array<std::int32_t, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // MonthLengths is indexed by month number from 1, the local array from 0. February has its
    // common-year length of 28 in the table.
    for (std::size_t m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthLengths[m], lengths[m - 1]) << "month " << m;
}

// ---- Setters ---------------------------------------------------------------------------------

namespace {

// Pointers to a setter and its getter let one loop drive every row. For a bounded property,
// Accepted holds both ends of the range, and Refused includes the values just outside them.
struct RangeCase {
    const char* Name;
    void (TCalendarX::*Set)(std::int32_t);
    std::int32_t (TCalendarX::*Get)() const;
    std::vector<std::int32_t> Accepted;
    std::vector<std::int32_t> Refused;
};

// Below 0 or above 144, so outside each bounded range in kRangeCases. It has to stay defined above
// that table: objects in one source file are initialized in order of definition, and With reads
// this vector while the table is being built.
const std::vector<std::int32_t> kOutOfAnyRange = {-1, INT32_MIN, INT32_MAX};

// Works on its own copy of the argument. With({0, 13}) gives 0, 13, -1, INT32_MIN, INT32_MAX.
std::vector<std::int32_t> With(std::vector<std::int32_t> values) {
    values.insert(values.end(), kOutOfAnyRange.begin(), kOutOfAnyRange.end());
    return values;
}

const std::vector<std::int32_t> kAnyValue = {0, 1, -1, -5, 100000, INT32_MIN, INT32_MAX};

// GapH and GapW accept 0, so it is not among their refused values. DayW starts at 3 and therefore
// refuses 2 as well as 0.
const RangeCase kRangeCases[] = {
    {"StartMonth", &TCalendarX::SetStartMonth, &TCalendarX::StartMonth, {1, 12}, With({0, 13})},
    {"RowB", &TCalendarX::SetRowB, &TCalendarX::RowB, {1, 12}, With({0, 13})},
    {"ColB", &TCalendarX::SetColB, &TCalendarX::ColB, {1, 12}, With({0, 13})},
    {"RowC", &TCalendarX::SetRowC, &TCalendarX::RowC, {1, 12}, With({0, 13})},
    {"ColC", &TCalendarX::SetColC, &TCalendarX::ColC, {1, 12}, With({0, 13})},
    {"Count", &TCalendarX::SetCount, &TCalendarX::Count, {1, 144}, With({0, 145})},
    {"DayH", &TCalendarX::SetDayH, &TCalendarX::DayH, {1, 10}, With({0, 11})},
    {"DayW", &TCalendarX::SetDayW, &TCalendarX::DayW, {3, 10}, With({0, 2, 11})},
    {"GapH", &TCalendarX::SetGapH, &TCalendarX::GapH, {0, 10}, With({11})},
    {"GapW", &TCalendarX::SetGapW, &TCalendarX::GapW, {0, 10}, With({11})},
    // RowB 4 x ColB 3 as constructed.
    {"StartPoint",
     &TCalendarX::SetStartPoint,
     &TCalendarX::StartPoint,
     {1, 12},
     With({0, 13, 144})},
    {"StartYear", &TCalendarX::SetStartYear, &TCalendarX::StartYear, kAnyValue, {}},
    {"CalendarLeft", &TCalendarX::SetCalendarLeft, &TCalendarX::CalendarLeft, kAnyValue, {}},
    {"CalendarTop", &TCalendarX::SetCalendarTop, &TCalendarX::CalendarTop, kAnyValue, {}},
};

} // namespace

TEST(CalendarComponent, SettersStoreExactlyTheAcceptedRange) {
    for (const RangeCase& rc : kRangeCases) {
        SCOPED_TRACE(rc.Name);
        for (std::int32_t value : rc.Accepted) {
            // A new component for each value, so that a value kept from the previous round cannot
            // pass for the current one.
            TCalendarX c;
            (c.*rc.Set)(value);
            EXPECT_EQ((c.*rc.Get)(), value);
        }
        for (std::int32_t value : rc.Refused) {
            TCalendarX c;
            const std::int32_t before = (c.*rc.Get)();
            (c.*rc.Set)(value);
            EXPECT_EQ((c.*rc.Get)(), before) << value;
        }
    }
}

TEST(CalendarComponent, AcceptedValuesRedrawAndRefusedOnesChangeNothing) {
    for (const RangeCase& rc : kRangeCases) {
        SCOPED_TRACE(rc.Name);
        for (std::int32_t value : rc.Accepted) {
            RedrawCounter c;
            SwitchOn(c);
            // Some accepted values equal the one already held, such as Count 1 after SwitchOn;
            // these have to redraw too.
            EXPECT_GT(c.CallsDuring([&] { (c.*rc.Set)(value); }), 0) << value;
            EXPECT_EQ((c.*rc.Get)(), value);
        }
        for (std::int32_t value : rc.Refused) {
            RedrawCounter c;
            SwitchOn(c);
            // The counter would miss a change made without building a month, so texts, metrics,
            // picture and all properties are compared as well.
            const Snapshot before = Take(c);
            EXPECT_EQ(c.CallsDuring([&] { (c.*rc.Set)(value); }), 0) << value;
            ExpectSame(before, Take(c));
        }
    }
}

TEST(CalendarComponent, BooleanSettersAcceptBothValuesAndRedraw) {
    struct Case {
        const char* Name;
        void (TCalendarX::*Set)(bool);
        bool (TCalendarX::*Get)() const;
    };
    const Case cases[] = {
        {"CalendarOnly", &TCalendarX::SetCalendarOnly, &TCalendarX::CalendarOnly},
        {"Lines", &TCalendarX::SetLines, &TCalendarX::Lines},
        {"SundayRed", &TCalendarX::SetSundayRed, &TCalendarX::SundayRed},
        {"HolidayRed", &TCalendarX::SetHolidayRed, &TCalendarX::HolidayRed},
        {"AutoSM", &TCalendarX::SetAutoSM, &TCalendarX::AutoSM},
    };
    for (const Case& bc : cases) {
        SCOPED_TRACE(bc.Name);
        RedrawCounter c;
        SwitchOn(c);
        // The second false assigns the value already held, and it must redraw like the first.
        for (bool value : {true, false, false}) {
            EXPECT_GT(c.CallsDuring([&] { (c.*bc.Set)(value); }), 0) << value;
            EXPECT_EQ((c.*bc.Get)(), value);
        }
    }
}

TEST(CalendarComponent, TheSameValueAssignedTwiceRedrawsTwice) {
    RedrawCounter c;
    SwitchOn(c);
    // Measures one redraw instead of assuming a number. The assignments below leave every value as
    // it is, so each further redraw makes the same number of calls.
    const int once = c.CallsDuring([&] { c.SetCount(1); });
    ASSERT_GT(once, 0);
    EXPECT_EQ(c.CallsDuring([&] {
        c.SetCount(1);
        c.SetCount(1);
    }),
              2 * once);
    EXPECT_EQ(c.CallsDuring([&] { c.SetStartYear(c.StartYear()); }), once);
    EXPECT_EQ(c.CallsDuring([&] { c.SetLines(c.Lines()); }), once);
    // Switching on a component that is already on counts as an assignment and draws again.
    EXPECT_EQ(c.CallsDuring([&] { c.SetCalendarEnabled(true); }), once);
}

TEST(CalendarComponent, RedrawRunsAfterTheNewValueIsStored) {
    RedrawCounter c;
    SwitchOn(c);
    EXPECT_EQ(c.RCount(), 1);
    c.SetCount(7);
    // Were the redraw made before the new value is stored, RCount would still be 1 here.
    EXPECT_EQ(c.RCount(), 7);
    c.SetRowB(1); // 1 x 3 x 1 x 1 places
    EXPECT_EQ(c.RCount(), 3);
    c.SetColC(2);
    // 1 x 3 x 1 x 2 gives 6 places, fewer than the 7 months asked for. The limit applies to RCount
    // alone; Count keeps its 7, as checked below.
    EXPECT_EQ(c.RCount(), 6);
    c.SetCount(0); // refused: no redraw
    EXPECT_EQ(c.Count(), 7);
    EXPECT_EQ(c.RCount(), 6);
}

TEST(CalendarComponent, StartPointIsBoundOnlyAtItsOwnAssignment) {
    RedrawCounter c;
    // 12 is the highest value the constructed 4 x 3 grid admits.
    c.SetStartPoint(12);
    EXPECT_EQ(c.StartPoint(), 12);
    c.SetStartPoint(13);
    EXPECT_EQ(c.StartPoint(), 12);

    c.SetRowB(1); // lowering the grid does not bound StartPoint again
    EXPECT_EQ(c.StartPoint(), 12);
    c.SetStartPoint(4); // now bound by 1 x 3
    // 4 exceeds the limit of 3 and is refused. The old 12 stays even though it is over the limit
    // itself; it is not lowered to fit.
    EXPECT_EQ(c.StartPoint(), 12);
    c.SetStartPoint(3);
    EXPECT_EQ(c.StartPoint(), 3);

    c.SetRowB(12);
    c.SetColB(12);
    c.SetStartPoint(145);
    EXPECT_EQ(c.StartPoint(), 3);
    c.SetStartPoint(144);
    EXPECT_EQ(c.StartPoint(), 144);
    // 12 x 2 is a limit of 24, far below the 144 that stays in StartPoint.
    c.SetColB(2);
    EXPECT_EQ(c.StartPoint(), 144);

    // A redraw does not bound it either.
    c.SetCount(1);
    EXPECT_GT(c.CallsDuring([&] { c.SetCalendarEnabled(true); }), 0);
    EXPECT_EQ(c.StartPoint(), 144);
    EXPECT_EQ(c.RCount(), 1);
}

TEST(CalendarComponent, NothingIsDrawnWhileSwitchedOff) {
    RedrawCounter c;
    // Never switched on: the setters only store.
    EXPECT_EQ(c.CallsDuring([&] {
        c.SetCount(5);
        c.SetRowB(2);
        c.SetDayW(10);
        c.SetStartYear(1999);
        c.SetLines(true);
        c.SetCalendarEnabled(false);
    }),
              0);
    EXPECT_EQ(c.SheetLines().Count(), 0);
    EXPECT_EQ(c.RCount(), 0);
    EXPECT_EQ(AllMetrics(c), std::vector<std::int32_t>(14, 0));

    // Switched on once and off again: the last drawing stays as it was.
    c.SetCalendarOnly(true);
    c.SetCalendarEnabled(true);
    // RowB 2 x ColB 3 gives 6 places, enough for all 5 months.
    EXPECT_EQ(c.RCount(), 5);
    c.SetCalendarEnabled(false);
    // Taken after switching off, so it holds the last drawing that the stored-only assignments
    // below must leave alone.
    const Snapshot drawn = Take(c);
    EXPECT_EQ(c.CallsDuring([&] {
        c.SetCount(1);
        c.SetRowB(1);
        c.SetColB(1);
        c.SetDayW(3);
        c.SetDayH(4);
        c.SetGapW(0);
        c.SetStartYear(2030);
        c.SetStartMonth(6);
        c.SetCalendarOnly(false);
        c.SetCalendarLeft(40);
        c.SetSundayRed(true);
    }),
              0);
    Snapshot now = Take(c);
    // Only what was drawn is compared. The property values have changed in the meantime, so
    // ExpectSame would fail here.
    EXPECT_EQ(now.Sheet, drawn.Sheet);
    EXPECT_EQ(now.Metrics, drawn.Metrics);
    EXPECT_TRUE(now.Picture == drawn.Picture);
    EXPECT_EQ(c.RCount(), 5);
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.DayH(), 4);

    // Switching on draws with everything stored while it was off, so Count 1 now shows up in
    // RCount.
    c.SetCalendarEnabled(true);
    EXPECT_EQ(c.RCount(), 1);
    EXPECT_NE(c.SheetLines().Lines(), drawn.Sheet);
}

// ---- Form storage ----------------------------------------------------------------------------

TEST(PropertyStorage, StoresOnlyWhatDiffersFromTheDefaultsAndNeverRCount) {
    TCalendarX fresh;
    // StartYear has no stored default, which makes it the one value a new component stores.
    EXPECT_EQ(StoreProperties(fresh), (std::vector<TStoredProperty>{{"StartYear", 2024}}));

    TestCalendar c;
    c.SetAutoSM(false);
    c.SetDayW(3);
    c.SetCount(24);
    c.SetCalendarOnly(false);
    c.SetStartMonth(1); // the default: not stored
    c.SetCalendarLeft(-3);
    c.SetCalendarEnabled(true);
    // 24 months are asked for, but 4 x 3 leaves 12 places. RCount now differs from its initial 0,
    // so its absence from the list below shows that it is never stored, changed or not.
    ASSERT_EQ(c.RCount(), 12);
    // Back to the default 0, which keeps CalendarEnabled out of the stored list.
    c.SetCalendarEnabled(false);
    // The list follows the declaration order, not the order of the calls: AutoSM was set first and
    // comes last.
    EXPECT_EQ(StoreProperties(c), (std::vector<TStoredProperty>{{"CalendarLeft", -3},
                                                                {"CalendarOnly", 0},
                                                                {"StartYear", 2024},
                                                                {"Count", 24},
                                                                {"DayW", 3},
                                                                {"AutoSM", 0}}));
}

TEST(PropertyStorage, LoadAssignsThroughTheSettersInDeclarationOrder) {
    // RowB and ColB are declared before StartPoint, so the larger grid is in force when
    // StartPoint is assigned.
    RedrawCounter c;
    // Taken in list order, StartPoint 30 would meet the 4 x 3 grid and be refused. With RowB and
    // ColB assigned first, the limit is 5 x 6 = 30 and just admits it.
    LoadProperties(c, {{"StartPoint", 30}, {"ColB", 6}, {"RowB", 5}, {"Count", 0}});
    EXPECT_EQ(c.RowB(), 5);
    EXPECT_EQ(c.ColB(), 6);
    EXPECT_EQ(c.StartPoint(), 30);
    EXPECT_EQ(c.Count(), 12); // refused by its setter
    EXPECT_EQ(c.Calls, 0);    // loading draws nothing
    EXPECT_EQ(c.RCount(), 0);

    // A StartPoint held beyond a grid lowered later is refused on loading: RowB comes first.
    TCalendarX source;
    source.SetStartPoint(12);
    source.SetRowB(1);
    const std::vector<TStoredProperty> stored = StoreProperties(source);
    EXPECT_EQ(stored,
              (std::vector<TStoredProperty>{{"StartYear", 2024}, {"RowB", 1}, {"StartPoint", 12}}));
    TCalendarX loaded;
    // RowB 1 lowers the limit to 3 before 12 is assigned, so the loaded component keeps its
    // initial StartPoint of 1. Storing and loading does not restore such a combination.
    LoadProperties(loaded, stored);
    EXPECT_EQ(loaded.RowB(), 1);
    EXPECT_EQ(loaded.StartPoint(), 1);
}

TEST(PropertyStorage, RoundTripRestoresEveryProperty) {
    TCalendarX source;
    // Leaving out CalendarEnabled means that neither component draws and RCount is 0 in both,
    // which the last loop relies on. The other probes differ from the initial values, so a
    // property lost on storing or loading shows up.
    for (std::size_t i = 0; i < std::size(kProperties); ++i)
        if (kProperties[i].Range != ReadOnly && kProperties[i].Name != "CalendarEnabled")
            CalendarProperties[i].Set(source, kProperties[i].Probe);
    TCalendarX loaded;
    LoadProperties(loaded, StoreProperties(source));
    for (std::size_t i = 0; i < std::size(kProperties); ++i)
        EXPECT_EQ(kProperties[i].Read(loaded), kProperties[i].Read(source)) << kProperties[i].Name;
}

TEST(PropertyStorage, LoadRefusesNamesThatAreNoWritableProperty) {
    TCalendarX c;
    // RCount is in the table but has no setter, and "Colb" differs from ColB in case. A wrong name
    // throws, whereas an out-of-range value is silently refused by its setter.
    EXPECT_THROW(LoadProperties(c, {{"RCount", 5}}), Exception);
    EXPECT_THROW(LoadProperties(c, {{"Colb", 5}}), Exception);
    EXPECT_EQ(c.RCount(), 0);
}
