// The working values of one RenderMonth call and the passes that draw the month picture.
#pragma once

#include "CalendarX.h"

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
    void SundayPass(const TMonthDays& days);
    void HolidayPass(const TMonthDays& days);
    void GridPass();
    // Holiday pass helper (Holidays.cpp).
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
};
