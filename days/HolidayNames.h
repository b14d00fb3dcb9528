// The names of Japan's holidays, as the laws give them, in Shift-JIS.
#pragma once

#include <string_view>

enum class THolidayName {
    NewYearsDay,          // 元日
    ComingOfAgeDay,       // 成人の日
    NationalFoundation,   // 建国記念の日
    EmperorsBirthday,     // 天皇誕生日
    VernalEquinox,        // 春分の日
    ShowaDay,             // 昭和の日
    GreeneryDay,          // みどりの日
    ConstitutionDay,      // 憲法記念日
    ChildrensDay,         // こどもの日
    MarineDay,            // 海の日
    MountainDay,          // 山の日
    RespectForTheAged,    // 敬老の日
    AutumnalEquinox,      // 秋分の日
    HealthAndSportsDay,   // 体育の日
    SportsDay,            // スポーツの日
    CultureDay,           // 文化の日
    LabourThanksgiving,   // 勤労感謝の日
    SubstituteHoliday,    // 振替休日
    CitizensHoliday,      // 国民の休日
    ImperialWedding,      // 結婚の儀
    ImperialFuneral,      // 大喪の礼
    EnthronementCeremony, // 即位礼正殿の儀
    EnthronementDay,      // 即位の日
    Holiday,              // 祝日: a rule of unknown name
};

// The name's Shift-JIS bytes, which live as long as the program.
std::string_view HolidayName(THolidayName name);
