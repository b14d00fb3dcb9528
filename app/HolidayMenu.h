// The window's holiday entries: which law the national holidays follow, and the user's days
// files ("Open Days File..." adds one). Each choice runs the window's Calculate.
#pragma once

#include "FileDialogs.h"

#include "DaySettings.h"

#include <QObject>
#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class TCalendarX;

class THolidayMenu : public QObject {
    Q_OBJECT

  public:
    THolidayMenu(TCalendarX& calendar, QWidget* window, std::function<void()> calculate);

    // Adds the entries, ticked and enabled as the calendar's settings stand.
    void AddTo(QMenu& menu);

    // The holidays of the calendar's own rules, or of the law in force on each date.
    void ChooseLaw(THolidayLaw law);
    // Asks for a days file and adds it; a file that cannot be used is reported and changes
    // nothing.
    void OpenDaysFile();
    void RemoveDaysFiles();

    QAction* BuiltInAction() const { return FBuiltIn; }
    QAction* HistoryAction() const { return FHistory; }
    QAction* OpenDaysAction() const { return FOpenDays; }
    QAction* RemoveDaysAction() const { return FRemoveDays; }

    TOpenDialog DaysDialog;

  private:
    void Apply(TDaySettings settings);

    TCalendarX& FCalendar;
    QWidget* FWindow;
    std::function<void()> FCalculate;
    QAction* FBuiltIn;
    QAction* FHistory;
    QAction* FOpenDays;
    QAction* FRemoveDays;
    QActionGroup* FLaws; // the two laws, one of them ticked
};
