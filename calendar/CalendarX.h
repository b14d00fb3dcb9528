// TCalendarX: the calendar widget. An image control that lays out a run of months as text
// (Shift-JIS lines) and draws the same layout as a picture whenever a setting changes while
// drawing is switched on. The layout is the core's (core/): the widget holds the properties,
// answers the core's date questions through its virtual operations, measures the font and
// draws the plan on its picture.
#pragma once

#include "CalendarConstants.h"
#include "CalendarDate.h"
#include "CalendarStyle.h"
#include "DateRules.h"
#include "LayoutSettings.h"
#include "MonthDays.h"
#include "SheetLayout.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"

#include "Bitmap.h"
#include "DaySettings.h"
#include "Image.h"
#include "StringList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

class TDayBook;

class TCalendarX : public TImage {
    Q_OBJECT
    // The published properties, in declaration order, for forms made with Qt Designer.
    Q_PROPERTY(bool CalendarEnabled READ CalendarEnabled WRITE SetCalendarEnabled)
    Q_PROPERTY(int CalendarLeft READ CalendarLeft WRITE SetCalendarLeft)
    Q_PROPERTY(int CalendarTop READ CalendarTop WRITE SetCalendarTop)
    Q_PROPERTY(bool CalendarOnly READ CalendarOnly WRITE SetCalendarOnly)
    Q_PROPERTY(int StartYear READ StartYear WRITE SetStartYear)
    Q_PROPERTY(int StartMonth READ StartMonth WRITE SetStartMonth)
    Q_PROPERTY(int RowB READ RowB WRITE SetRowB)
    Q_PROPERTY(int ColB READ ColB WRITE SetColB)
    Q_PROPERTY(int RowC READ RowC WRITE SetRowC)
    Q_PROPERTY(int ColC READ ColC WRITE SetColC)
    Q_PROPERTY(int StartPoint READ StartPoint WRITE SetStartPoint)
    Q_PROPERTY(int Count READ Count WRITE SetCount)
    Q_PROPERTY(int RCount READ RCount STORED false)
    Q_PROPERTY(int DayH READ DayH WRITE SetDayH)
    Q_PROPERTY(int DayW READ DayW WRITE SetDayW)
    Q_PROPERTY(int GapH READ GapH WRITE SetGapH)
    Q_PROPERTY(int GapW READ GapW WRITE SetGapW)
    Q_PROPERTY(bool Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool SundayRed READ SundayRed WRITE SetSundayRed)
    Q_PROPERTY(bool HolidayRed READ HolidayRed WRITE SetHolidayRed)
    Q_PROPERTY(bool AutoSM READ AutoSM WRITE SetAutoSM)

  public:
    explicit TCalendarX(QWidget* owner = nullptr);
    ~TCalendarX() override;

    // Date arithmetic. Every use inside the component goes through these virtual slots, so a
    // descendant that replaces one changes every result that depends on it.
    virtual bool IsLeapYear(std::int32_t year);
    virtual std::int32_t FirstWeekday(std::int32_t year, std::int32_t month);
    virtual bool DayAtPosition(TCalendarDate& date);
    virtual bool PositionOfDay(TCalendarDate& date);

    // Published properties. A setter checks the value, stores it and redraws; a refused value
    // changes nothing and does not redraw.
    bool CalendarEnabled() const { return FCalendarEnabled; }
    void SetCalendarEnabled(bool value);
    std::int32_t CalendarLeft() const { return FCalendarLeft; }
    void SetCalendarLeft(std::int32_t value);
    std::int32_t CalendarTop() const { return FCalendarTop; }
    void SetCalendarTop(std::int32_t value);
    bool CalendarOnly() const { return FCalendarOnly; }
    void SetCalendarOnly(bool value);
    std::int32_t StartYear() const { return FStartYear; }
    void SetStartYear(std::int32_t value);
    std::int32_t StartMonth() const { return FStartMonth; }
    void SetStartMonth(std::int32_t value);
    std::int32_t RowB() const { return FRowB; }
    void SetRowB(std::int32_t value);
    std::int32_t ColB() const { return FColB; }
    void SetColB(std::int32_t value);
    std::int32_t RowC() const { return FRowC; }
    void SetRowC(std::int32_t value);
    std::int32_t ColC() const { return FColC; }
    void SetColC(std::int32_t value);
    std::int32_t StartPoint() const { return FStartPoint; }
    void SetStartPoint(std::int32_t value);
    std::int32_t Count() const { return FCount; }
    void SetCount(std::int32_t value);
    std::int32_t RCount() const { return FRCount; }
    std::int32_t DayH() const { return FDayH; }
    void SetDayH(std::int32_t value);
    std::int32_t DayW() const { return FDayW; }
    void SetDayW(std::int32_t value);
    std::int32_t GapH() const { return FGapH; }
    void SetGapH(std::int32_t value);
    std::int32_t GapW() const { return FGapW; }
    void SetGapW(std::int32_t value);
    bool Lines() const { return FLines; }
    void SetLines(bool value);
    bool SundayRed() const { return FSundayRed; }
    void SetSundayRed(bool value);
    bool HolidayRed() const { return FHolidayRed; }
    void SetHolidayRed(bool value);
    bool AutoSM() const { return FAutoSM; }
    void SetAutoSM(bool value);

    // The sheet text of the last redraw.
    const TStringList& SheetLines() const { return *FSheetLines; }

    // The properties as the layout reads them.
    TLayoutSettings LayoutSettings() const;
    // The sheet plan and the fourteen metrics of the last redraw.
    const TSheetPlan& Plan() const { return FPlan; }
    TSheetMetrics Metrics() const;
    // The date questions as the layout asks them: through this widget's virtual operations.
    TDateRules& Dates() const { return *FDates; }
    // The holiday rules and the equinox table.
    const TStringList& Holidays() const { return *FHolidays; }
    const TStringList& Equinoxes() const { return *FEquinoxes; }
    // The size of the picture the last redraw drew or, when it drew none, would have drawn.
    TSize PictureSize() const;
    // The last redraw as every export draws it: plan, metrics, picture size, and this
    // widget's date questions and day book, which must outlive the value.
    TSheetLayout Layout() const;

    // Layout metrics of the last redraw (0 before the first).
    std::int32_t MonthCols() const { return FMonthCols; }
    std::int32_t MonthRows() const { return FMonthRows; }
    std::int32_t MonthWidth() const { return FMonthWidth; }
    std::int32_t MonthHeight() const { return FMonthHeight; }
    std::int32_t PageCols() const { return FPageCols; }
    std::int32_t PageRows() const { return FPageRows; }
    std::int32_t PageWidth() const { return FPageWidth; }
    std::int32_t PageHeight() const { return FPageHeight; }
    std::int32_t SheetCols() const { return FSheetCols; }
    std::int32_t SheetRows() const { return FSheetRows; }
    std::int32_t SheetWidth() const { return FSheetWidth; }
    std::int32_t SheetHeight() const { return FSheetHeight; }
    std::int32_t CharWidth() const { return FCharWidth; }
    std::int32_t CharHeight() const { return FCharHeight; }

    // Lays out and draws the whole calendar; returns at once while CalendarEnabled is false.
    void Redraw();
    // The metrics the next redraw will compute for the properties and the canvas's font as they
    // stand, without a redraw; raises as the redraw does for a layout whose pictures could not
    // be had.
    TSheetMetrics MeasuredMetrics();

    // The days off the calendar marks: the law of its national holidays (its own rules by
    // default) and the user's days files. Setting them redraws, as a property's setter does.
    const TDaySettings& DaySettings() const;
    void SetDaySettings(TDaySettings settings);
    // The look beyond the properties: colours by kind of day, week start, titles, notes,
    // today's frame. Setting it redraws, as a property's setter does.
    const TCalendarStyle& Style() const { return FStyle; }
    void SetStyle(const TCalendarStyle& style);

    // The days as the pictures ask them.
    TDayBook& Days() const { return *FDays; }
    // What each day of a month is, from those sources, through the calendar's date questions.
    TMonthDays MonthDays(std::int32_t year, std::int32_t month);

    // The day under a point of the picture of the last redraw: answers true and sets Year,
    // Month, Day, Weekday and Week when the point lies in the cell of a day of a month laid out.
    bool DateAt(std::int32_t x, std::int32_t y, TCalendarDate& date);

    // Whether a redraw draws the pictures as well as the text (on by default). Off, it lays out
    // the text and the metrics only and leaves the picture alone, for exports that write no
    // picture; the size check still refuses what the picture could not hold.
    bool DrawsPictures() const { return FDrawsPictures; }
    void SetDrawsPictures(bool value) { FDrawsPictures = value; }

  protected:
    // The fourteen metrics, measured on spaces of the canvas's font.
    void CalcMetrics();
    // Sizes and whitens the picture for the sheet (CalendarOnly) or leaves it to be drawn over.
    void PrepareSheet();

    // The working blocks of the last redraw: the last month and the last page built.
    const TStringList& MonthLines() const { return *FMonthLines; }
    const TStringList& PageLines() const { return *FPageLines; }
    // Replaces the holiday rules by the lines of `text` (CR LF between lines); for descendants
    // with rules of their own, and for tests of the rule kinds the built-in rules do not use.
    void SetHolidayText(std::string_view text);

    // The class whose IsLeapYear is the component's own rule: TCalendarX. FirstWeekday counts
    // whole 400-year cycles at once only for an object of exactly this class, in constant time
    // for any year; any other object counts year by year through its IsLeapYear, which is exact
    // whatever the rule but asks about |year| years (seconds near the ends of the 32-bit range).
    // A descendant that keeps the leap rule says so by answering its own class
    // (typeid(ItsClass)); a class derived from it again is counted year by year until it says so
    // in turn, so a descendant that replaces IsLeapYear and says nothing is never counted wrong.
    virtual const std::type_info& OwnLeapRuleClass() const;

  private:
    class TWidgetDates;

    // Reads the holiday rules and the equinox table into the day book.
    void CompileHolidays();

    // Whether this object's class is OwnLeapRuleClass(): its leap rule is the component's own.
    bool OwnLeapRule() const;
    void CheckPictureSizes(const TSheetMetrics& metrics) const;
    // The fourteen metric fields and the members of TSheetMetrics they hold.
    struct TMetricField {
        std::int32_t TSheetMetrics::*Metric;
        std::int32_t TCalendarX::*Field;
    };
    static const std::array<TMetricField, 14>& MetricFields();
    void SetMetrics(const TSheetMetrics& metrics);
    // RCount and the metrics: what a redraw computes before it draws anything.
    struct TLayoutState {
        std::int32_t RCount;
        TSheetMetrics Metrics;
    };
    template <typename T> void Assign(int property, T& field, T value);

    // Created in this order; the destructor frees them in reverse by member order.
    std::unique_ptr<TStringList> FMonthLines;
    std::unique_ptr<TStringList> FPageLines;
    std::unique_ptr<TStringList> FSheetLines;
    std::unique_ptr<TStringList> FHolidays;
    std::unique_ptr<TStringList> FEquinoxes;

    bool FAutoSM;
    bool FCalendarEnabled;
    std::int32_t FCalendarLeft;
    std::int32_t FCalendarTop;
    bool FCalendarOnly;
    std::int32_t FStartYear;
    std::int32_t FStartMonth;
    std::int32_t FRowB;
    std::int32_t FColB;
    std::int32_t FRowC;
    std::int32_t FColC;
    std::int32_t FStartPoint;
    std::int32_t FCount;
    std::int32_t FRCount;
    std::int32_t FDayH;
    std::int32_t FDayW;
    std::int32_t FGapH;
    std::int32_t FGapW;
    bool FLines;
    bool FSundayRed;
    bool FHolidayRed;

    std::int32_t FMonthCols = 0;
    std::int32_t FMonthRows = 0;
    std::int32_t FMonthWidth = 0;
    std::int32_t FMonthHeight = 0;
    std::int32_t FPageCols = 0;
    std::int32_t FPageRows = 0;
    std::int32_t FPageWidth = 0;
    std::int32_t FPageHeight = 0;
    std::int32_t FSheetCols = 0;
    std::int32_t FSheetRows = 0;
    std::int32_t FSheetWidth = 0;
    std::int32_t FSheetHeight = 0;
    std::int32_t FCharWidth = 0;
    std::int32_t FCharHeight = 0;

    std::unique_ptr<TDateRules> FDates;
    TSheetPlan FPlan;
    bool FDrawsPictures = true;

    std::unique_ptr<TDayBook> FDays;
    TCalendarStyle FStyle;
};
