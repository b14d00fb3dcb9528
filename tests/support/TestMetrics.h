// The fourteen layout metrics of a calendar as one comparable value.
#pragma once

#include "CalendarX.h"

#include <cstdint>
#include <ostream>

// Equality needs all fourteen fields to match. They share one type, so a swapped pair in the
// initialiser would still compile.
struct TMetrics {
    std::int32_t CharWidth, CharHeight;
    std::int32_t MonthCols, MonthRows, MonthWidth, MonthHeight;
    std::int32_t PageCols, PageRows, PageWidth, PageHeight;
    std::int32_t SheetCols, SheetRows, SheetWidth, SheetHeight;
    bool operator==(const TMetrics&) const = default;
};

// Lets gtest print readable figures when a comparison of metrics fails.
inline std::ostream& operator<<(std::ostream& os, const TMetrics& m) {
    return os << "char " << m.CharWidth << "x" << m.CharHeight << ", month " << m.MonthCols << "x"
              << m.MonthRows << " / " << m.MonthWidth << "x" << m.MonthHeight << ", page "
              << m.PageCols << "x" << m.PageRows << " / " << m.PageWidth << "x" << m.PageHeight
              << ", sheet " << m.SheetCols << "x" << m.SheetRows << " / " << m.SheetWidth << "x"
              << m.SheetHeight;
}

// The values are copied, so metrics read before a change can be compared with later ones.
// Initialisation goes by position: keep this list in the order of the fields.
inline TMetrics ReadMetrics(const TCalendarX& c) {
    return {c.CharWidth(),   c.CharHeight(), c.MonthCols(),  c.MonthRows(),  c.MonthWidth(),
            c.MonthHeight(), c.PageCols(),   c.PageRows(),   c.PageWidth(),  c.PageHeight(),
            c.SheetCols(),   c.SheetRows(),  c.SheetWidth(), c.SheetHeight()};
}
