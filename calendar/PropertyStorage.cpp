/*
 * Saving and loading both walk the CalendarProperties table, so its order decides the order of
 * writing and of assignment.
 */
#include "PropertyStorage.h"

#include "CalendarProperties.h"
#include "CalendarX.h"
#include "Exceptions.h"
#include "Messages.h"

std::vector<TStoredProperty> StoreProperties(const TCalendarX& calendar) {
    std::vector<TStoredProperty> stored;
    for (const TPropertyInfo& info : CalendarProperties) {
        if (info.Range == TRangeKind::ReadOnly) continue;
        const std::int32_t value = info.Get(calendar);
        if (!info.StoredDefault || value != *info.StoredDefault)
            stored.push_back({std::string(info.Name), value});
    }
    return stored;
}

void LoadProperties(TCalendarX& calendar, const std::vector<TStoredProperty>& stored) {
    // All names are checked before the first setter runs, so an unknown or read-only one leaves
    // the calendar untouched.
    for (const TStoredProperty& item : stored) {
        const TPropertyInfo* info = FindProperty(item.Name);
        if (!info || !info->Set)
            throw Exception(Message(QT_TRANSLATE_NOOP("Calendar", "Property %1 does not exist"),
                                    {Printable(item.Name)}));
    }
    // A name stored twice is set twice, the later value last.
    for (const TPropertyInfo& info : CalendarProperties)
        for (const TStoredProperty& item : stored)
            if (item.Name == info.Name) info.Set(calendar, item.Value);
}
