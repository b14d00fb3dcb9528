// The window's control for each of its settings (WindowSettings.h): the edit or check box that
// feeds the property, and the caption of the edit's label or of the box.
#pragma once

#include "WindowSettings.h"

#include <array>
#include <string_view>

struct TWindowControl {
    TCalendarProperty Property;
    std::string_view Control; // "Edit1" ... "Edit12", "CheckBox1" ... "CheckBox4"
    std::string_view Caption; // of the edit's label, or of the check box
};

// In the order of WindowSettings.
inline constexpr std::array<TWindowControl, kWindowSettingCount> WindowControls = {
    {{cpStartYear, "Edit1", "StartYear"},
     {cpStartMonth, "Edit2", "StartMonth"},
     {cpStartPoint, "Edit3", "StartPoint"},
     {cpCount, "Edit4", "Count"},
     {cpColB, "Edit5", "ColB"},
     {cpRowB, "Edit6", "RowB"},
     {cpColC, "Edit7", "ColC"},
     {cpRowC, "Edit8", "RowC"},
     {cpDayH, "Edit9", "DayH"},
     {cpDayW, "Edit10", "DayW"},
     {cpGapH, "Edit11", "GapH"},
     {cpGapW, "Edit12", "GapW"},
     {cpLines, "CheckBox1", "Lines"},
     {cpSundayRed, "CheckBox2", "SundayRed"},
     {cpHolidayRed, "CheckBox3", "Holiday"},
     {cpCalendarOnly, "CheckBox4", "CalendarOnly"}}};

// The control of a setting.
constexpr const TWindowControl& ControlOf(const TWindowSetting& setting) {
    for (const TWindowControl& control : WindowControls)
        if (control.Property == setting.Property) return control;
    return WindowControls.front();
}
