/*
 * Maps holiday laws to names and back by table position; matching is case-sensitive.
 */
#include "HolidayLaw.h"

#include "EnumNames.h"

std::string_view HolidayLawName(THolidayLaw law) { return EnumName(kHolidayLawNames, law); }

std::optional<THolidayLaw> HolidayLawNamed(std::string_view name) {
    return EnumNamed<THolidayLaw>(kHolidayLawNames, name);
}
