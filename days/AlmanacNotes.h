// The almanac of a month's days as the notes under the day numbers show it.
#pragma once

#include "MonthDays.h"

// Sets each day's almanac in `days` (Shift-JIS): 大安, 旧11/24 (閏11/1 in a leap month), 冬至,
// the seasonal days separated by spaces, 満月. The almanac of the last years asked is kept.
void AddAlmanacNotes(TMonthDays& days);
