#include "HolidayList.h"

#include "HolidayListing.h"

namespace {

TMonthDaysOf MonthDaysOf(TCalendarX& calendar) {
    return [&calendar](std::int32_t year, std::int32_t month) -> const TMonthDays& {
        return calendar.MonthDays(year, month);
    };
}

} // namespace

QByteArray HolidayListText(TCalendarX& calendar, TTextEncoding encoding) {
    return QByteArray::fromStdString(
        HolidayListText(calendar.Plan(), MonthDaysOf(calendar), encoding));
}

QByteArray HolidayListJson(TCalendarX& calendar) {
    return QByteArray::fromStdString(HolidayListJson(calendar.Plan(), MonthDaysOf(calendar)));
}
