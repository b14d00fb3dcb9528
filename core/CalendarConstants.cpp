/*
 * Defines the engine's built-in tables as constants.
 */
#include "CalendarConstants.h"

const std::string_view DefaultHolidays =
    "0101\r\n01M2\r\n0211\r\n0223\r\n0320\r\n0429\r\n0503\r\n0504\r\n"
    "0505\r\n07M3\r\n0811\r\n09M3\r\n0923\r\n10M2\r\n1103\r\n1123";

// Fixed-width fields: 22202020 reads as autumn day 22, spring day 20, year 2020.
const std::string_view DefaultEquinoxes =
    "22202020\r\n23202021\r\n23212022\r\n23212023\r\n22202024\r\n23202025\r\n23202026\r\n"
    "23212027\r\n22202028\r\n23202029\r\n23202030\r\n23212031\r\n22202032\r\n23202033\r\n"
    "23202034\r\n23212035\r\n22202036\r\n23202037\r\n23202038\r\n23212039\r\n22202040\r\n"
    "23202041\r\n23202042\r\n23212043\r\n22202044\r\n22202045\r\n23202046\r\n23212047\r\n"
    "22202048\r\n22202049\r\n23202050";

// Case matters: T is position 3, t position 5.
const std::string_view WeekdayCodes = "SMTWtFs";

// February stays 28 here; TDateRules::MonthLength adds the leap day.
const std::array<std::int32_t, 13> MonthLengths = {0,  31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};
