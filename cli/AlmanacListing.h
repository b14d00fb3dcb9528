// --list-almanac: the almanac of every day of the months listed (Almanac.h), written without
// Qt.
#pragma once

#include "CommandLine.h"
#include "HolidayListing.h"

#include <string>

// One line a day of the fields the day has, separated by tabs: the date, the lunisolar date
// ("旧2026-11-24", "旧2033-閏11-01"), the rokuyo, the day's kanshi, the solar term, the seasonal
// days, the Moon's phase. UTF-8 ending in LF, or Shift-JIS ending in CR LF.
std::string AlmanacListText(const TListedMonths& months, TTextEncoding encoding);
// A JSON array, one object a line: {"date":"2027-01-01","lunar":{"year":2026,"month":11,
// "day":24,"leap":false},"rokuyo":"仏滅","kanshi":"庚辰","sekki":null,"zassetsu":[],
// "moon":null}; lunar and rokuyo null outside the lunisolar years. UTF-8.
std::string AlmanacListJson(const TListedMonths& months);
