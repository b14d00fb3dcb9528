// The day model of a month: the week's kinds, named days in date order, the holiday pass's red.
#include "MonthDays.h"

#include <gtest/gtest.h>

namespace {

TEST(MonthDays, KindsOfTheWeekFromTheFirstWeekday) {
    TMonthDays days;
    days.Start(2025, 11, 30, 7); // 1 November 2025 is a Saturday
    EXPECT_EQ(days.Kind(1), TDayKind::Saturday);
    EXPECT_EQ(days.Kind(2), TDayKind::Sunday);
    EXPECT_EQ(days.Kind(3), TDayKind::Weekday);
    EXPECT_EQ(days.Weekday(30), 1);
    EXPECT_EQ(days.Named(3), nullptr);
    // A first weekday outside 1 to 7 counts on modulo 7.
    days.Start(2025, 11, 30, 14);
    EXPECT_EQ(days.Kind(1), TDayKind::Saturday);
    days.Start(2025, 11, 30, -1); // a Friday
    EXPECT_EQ(days.Kind(1), TDayKind::Weekday);
    EXPECT_EQ(days.Kind(2), TDayKind::Saturday);
}

TEST(MonthDays, NamedDaysByDateInTheOrderAdded) {
    TMonthDays days;
    days.Start(2025, 11, 30, 7);
    days.Add({24, TDayKind::Substitute, "b"});
    days.Add({3, TDayKind::National, "a"});
    days.Add({24, TDayKind::User, "c"});
    days.Add({23, TDayKind::National, "d", nullptr, true});
    days.Add({31, TDayKind::User, "past the end"});
    days.Add({0, TDayKind::User, "before the start"});
    std::string order;
    for (const TNamedDay& day : days.NamedDays())
        order += std::string(day.Name);
    EXPECT_EQ(order, "adbc");
    EXPECT_EQ(days.Kind(24), TDayKind::Substitute);
    EXPECT_EQ(days.NamedOn(24).size(), 2U);
    EXPECT_EQ(days.Kind(23), TDayKind::National);
    EXPECT_FALSE(days.IsRedHoliday(23)); // moved to its substitute
    EXPECT_TRUE(days.IsRedHoliday(24));
    EXPECT_FALSE(days.IsRedHoliday(25));
    EXPECT_TRUE(days.NamedOn(31).empty());
    days.Start(2025, 12, 31, 2);
    EXPECT_TRUE(days.NamedDays().empty());
}

// A month keeps every name it is given, however many.
TEST(MonthDays, KeepsMoreNamesThanA16BitIndexCounts) {
    TMonthDays days;
    days.Start(2027, 1, 31, 6);
    constexpr std::size_t kNames = 70000;
    for (std::size_t i = 0; i < kNames; ++i)
        days.Add({static_cast<std::int32_t>(i % 31) + 1, TDayKind::User, "x"});
    days.Add({31, TDayKind::User, "last"});
    EXPECT_EQ(days.NamedDays().size(), kNames + 1);
    EXPECT_EQ(days.NamedOn(1).size(), (kNames + 30) / 31);
    EXPECT_EQ(days.NamedOn(31).back().Name, "last");
}

} // namespace
