// Which days a calendar marks: the law its national holidays follow, and the user's days files.
#pragma once

#include "HolidayLaw.h"

#include <memory>
#include <vector>

class TDaySource;

struct TDaySettings {
    THolidayLaw Law = THolidayLaw::BuiltIn;
    // In the order given; their days follow the holidays.
    std::vector<std::shared_ptr<const TDaySource>> Files;

    bool operator==(const TDaySettings&) const = default;
};
