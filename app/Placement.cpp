/*
 * Works out by arithmetic how many months fit: with 2 x 3 places, StartPoint 3 and 2 pages, the
 * first page takes 4 and the second 6, so 10 at most.
 */
#include "Placement.h"

#include <algorithm>

std::int32_t PlacedMonths(const TCalendarX& calendar) {
    const std::int64_t pagePlaces = std::int64_t{calendar.RowB()} * calendar.ColB();
    const std::int64_t pages = std::int64_t{calendar.RowC()} * calendar.ColC();
    if (pages <= 0) return 0;
    const std::int64_t firstPage =
        std::max<std::int64_t>(0, pagePlaces - calendar.StartPoint() + 1);
    const std::int64_t places = firstPage + (pages - 1) * pagePlaces;
    return static_cast<std::int32_t>(std::min<std::int64_t>(calendar.RCount(), places));
}
