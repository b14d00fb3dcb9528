/*
 * Maps day kinds to names and back through one table; unknown names give nullopt.
 */
#include "DayKind.h"

#include "EnumNames.h"

std::string_view DayKindName(TDayKind kind) { return EnumName(kDayKindNames, kind); }

std::optional<TDayKind> DayKindNamed(std::string_view name) {
    return EnumNamed<TDayKind>(kDayKindNames, name);
}
