// How many of the months asked for the calendar's sheet holds.
#pragma once

#include "CalendarX.h"

#include <cstdint>

// The months the last redraw put on the sheet: of RCount, those that fit when the first page
// starts at StartPoint (none on it when StartPoint lies beyond its RowB x ColB places), every
// later page at place 1, and the sheet holds RowC x ColC pages.
std::int32_t PlacedMonths(const TCalendarX& calendar);
