// The working values of one RenderMonth call and the passes that draw the month picture.
#pragma once

#include "CalendarX.h"

#include <array>

class TCalendarX::TMonthRender {
  public:
    // Where the month's text starts in its picture: the top-left corner of line 0.
    static constexpr int kTextLeft = 3;
    static constexpr int kTextTop = 1;

    TMonthRender(TCalendarX& calendar, std::int32_t year, std::int32_t month);
    void Run();

  private:
    void TextPass();
    void DrawWeekdayHeader();
    void SundayPass();
    void HolidayPass();
    void GridPass();
    // Holiday pass helpers (Holidays.cpp).
    bool ApplyEquinoxTable(TStringList& rules) const;
    void DrawHolidayDay();

    TCalendarX& C;
    TCanvas& FCanvas;
    const std::int32_t FYear;
    const std::int32_t FMonth;
    // The calendar font's colour, which every red pass restores.
    const TColor FTextColor;
    int FX = 0;
    int FY = 0;
    TCalendarDate FDate;
    // Marks of days 1 to 35 (index 0 unused): 'S' Sunday, 'E' past the month's end, 'H' drawn
    // as a holiday, ' ' any other day.
    std::array<char, 36> FDayMarks{};
};
