// The holidays of the npm package @holiday-jp/holiday_jp (tests/data/holiday_jp), 1970 to 2050,
// with their names and kinds as the program gives them.
#pragma once

#include "DayKind.h"

#include <string>
#include <vector>

struct THolidayJpDay {
    std::string Date; // YYYY-MM-DD
    std::string Name; // UTF-8
    TDayKind Kind;
};

// The package's names are those of the Cabinet Office's list: "休日" for a citizens' holiday,
// "元日 振替休日" for the substitute of a holiday, "休日（祝日扱い）" for the enthronement days of
// 2019, "体育の日（スポーツの日）" for the last Health and Sports Day. They are read as the
// program names them: "国民の休日", "振替休日", "即位の日" and "即位礼正殿の儀", "体育の日".
std::vector<THolidayJpDay> HolidayJpDays();

// "YYYY-MM-DD<TAB>name<TAB>kind".
std::string Line(const THolidayJpDay& day);
