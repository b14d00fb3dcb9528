/*
 * Changes the calendar's day settings from menu entries. A triggered entry goes through
 * RunEventHandler to a method that copies the current settings, alters the copy and passes it to
 * Apply, which stores it and recalculates. The calendar holds the settings, and AddTo sets the
 * ticks from them each time it fills a menu.
 */
#include "HolidayMenu.h"

#include "EventHandler.h"

#include "CalendarX.h"
#include "DaysFileQt.h"
#include "UserDays.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

THolidayMenu::THolidayMenu(TCalendarX& calendar, QWidget* window, std::function<void()> calculate)
    : QObject(window), FCalendar(calendar), FWindow(window), FCalculate(std::move(calculate)),
      FBuiltIn(new QAction(tr("Holidays by the &Built-in Rules"), this)),
      FHistory(new QAction(tr("Holidays as the &Law Stood on Each Day"), this)),
      FOpenDays(new QAction(tr("&Open Days File..."), this)),
      FRemoveDays(new QAction(tr("Re&move Days Files"), this)), FLaws(new QActionGroup(this)) {
    // An action group is exclusive by default, so ticking one law unticks the other.
    for (QAction* action : {FBuiltIn, FHistory}) {
        action->setCheckable(true);
        FLaws->addAction(action);
    }
    DaysDialog.Title = tr("Open Days File");
    DaysDialog.Filter =
        tr("Days files|*.csv;*.txt;*.ics|CSV|*.csv|Text|*.txt|iCalendar|*.ics|All files|*.*");
    connect(FBuiltIn, &QAction::triggered, this,
            [this] { RunEventHandler([this] { ChooseLaw(THolidayLaw::BuiltIn); }); });
    connect(FHistory, &QAction::triggered, this,
            [this] { RunEventHandler([this] { ChooseLaw(THolidayLaw::History); }); });
    connect(FOpenDays, &QAction::triggered, this,
            [this] { RunEventHandler([this] { OpenDaysFile(); }); });
    connect(FRemoveDays, &QAction::triggered, this,
            [this] { RunEventHandler([this] { RemoveDaysFiles(); }); });
}

void THolidayMenu::AddTo(QMenu& menu) {
    const TDaySettings& settings = FCalendar.DaySettings();
    // setChecked does not emit triggered, so bringing the ticks up to date here starts no
    // calculation.
    FBuiltIn->setChecked(settings.Law == THolidayLaw::BuiltIn);
    FHistory->setChecked(settings.Law == THolidayLaw::History);
    FRemoveDays->setEnabled(!settings.Files.empty());
    menu.addAction(FBuiltIn);
    menu.addAction(FHistory);
    menu.addAction(FOpenDays);
    menu.addAction(FRemoveDays);
}

// The settings are stored before the calculation runs, so that it can work from the new ones.
void THolidayMenu::Apply(TDaySettings settings) {
    FCalendar.SetDaySettings(std::move(settings));
    FCalculate();
}

void THolidayMenu::ChooseLaw(THolidayLaw law) {
    TDaySettings settings = FCalendar.DaySettings();
    settings.Law = law;
    Apply(std::move(settings));
}

void THolidayMenu::OpenDaysFile() {
    // A cancelled dialog leaves the settings alone and recalculates nothing.
    if (!DaysDialog.Execute(FWindow)) return;
    // Read whole before anything changes.
    std::shared_ptr<const TUserDays> days = ReadDaysFile(DaysDialog.FileName);
    TDaySettings settings = FCalendar.DaySettings();
    // The new file goes after those already listed: with one file open, a second makes two.
    settings.Files.push_back(std::move(days));
    Apply(std::move(settings));
}

void THolidayMenu::RemoveDaysFiles() {
    TDaySettings settings = FCalendar.DaySettings();
    // Only the files go; the chosen law stays as it was.
    settings.Files.clear();
    Apply(std::move(settings));
}
