/*
 * Places years and days in the 60-sign cycle by a floor remainder, and names a sign from its stem
 * and branch.
 */
#include "Kanshi.h"

#include <array>
#include <string>

namespace {

constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊",
                                                     "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};

// The second remainder brings negative values into range: year 0 gives -4, which becomes 56.
std::int32_t FloorMod(std::int64_t value, std::int32_t divisor) {
    return static_cast<std::int32_t>((value % divisor + divisor) % divisor);
}

} // namespace

std::int32_t YearKanshi(std::int32_t year) { return FloorMod(std::int64_t{year} - 4, 60); }

// The Julian day number of day number 0 is 2440588, whose sign is 癸巳 (29).
std::int32_t DayKanshi(std::int64_t dayNumber) { return FloorMod(dayNumber + 2440588 + 49, 60); }

std::string_view KanshiName(std::int32_t kanshi) {
    // Built on the first call and kept for the program's life, so the returned views stay valid.
    static const std::array<std::string, 60> names = [] {
        std::array<std::string, 60> all;
        // Stem and branch advance together: sign 43 takes stem 3 (丁) and branch 7 (未).
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = std::string(kStems[i % 10]) + std::string(kBranches[i % 12]);
        return all;
    }();
    return names[static_cast<std::size_t>(FloorMod(kanshi, 60))];
}
