// The window's look: Saturdays in blue, the colours by kind of day, the first day of the week,
// the year and month titles, the names of named days in their cells and today's frame. A choice
// is remembered for the next start and runs the window's Calculate.
#pragma once

#include "ColorDialog.h"

#include "CalendarStyle.h"

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QWidget;
struct TCommandLine;

// The colours the look can set, in the order of the menu.
// The look as the window holds it: today is a choice, its date taken at each Calculate.
struct TWindowStyle {
    TCalendarStyle Style; // Today unset
    bool MarkToday = false;

    bool operator==(const TWindowStyle&) const = default;
};

// The look remembered under the group "Style"; the default look for nothing stored, and a
// value that cannot be read (a switch other than "true" or "false") leaves its part default.
TWindowStyle ReadWindowStyle(QSettings& settings);
void WriteWindowStyle(QSettings& settings, const TWindowStyle& style);

class TStyleMenu : public QObject {
    Q_OBJECT

  public:
    // The command line's look when it gives one (not stored), else the remembered one.
    TStyleMenu(QWidget* window, const TCommandLine& commandLine, std::function<void()> calculate);

    // Adds the entries, ticked as the look stands.
    void AddTo(QMenu& menu);
    // Adds the fields of the almanac that the cells show, ticked as the look stands.
    void AddAlmanacTo(QMenu& menu);

    const TWindowStyle& Chosen() const { return FChosen; }
    // The calendar's style for a Calculate on `today`: the command line's date of today while
    // it is still in force.
    TCalendarStyle StyleOn(const TCivilDate& today) const;

    // The choices: each stores the look and runs Calculate.
    void SetSaturdaysBlue(bool blue);
    void SetMarkToday(bool mark);
    void SetWeekStart(TWeekStart start);
    void SetYearTitle(TYearTitle title);
    void SetMonthTitle(TMonthTitle title);
    void SetNotes(bool notes);
    // Shows or hides a field of the almanac in the cells, after those shown.
    void SetAlmanacField(TNoteField field, bool shown);
    // Asks for the colour, offering the one in force; a cancelled dialog changes nothing.
    void ChooseColor(TStyleColor color);
    void SetDefaultLook();

    QAction* SaturdaysBlueAction() const { return FSaturdaysBlue; }
    QAction* MarkTodayAction() const { return FMarkToday; }
    QAction* WeekStartAction(TWeekStart start) const;
    QAction* YearTitleAction(TYearTitle title) const;
    QAction* MonthTitleAction(TMonthTitle title) const;
    QAction* NotesAction() const { return FNotes; }
    // The almanac's fields, 六曜 to the Moon's phase (TNoteField::Rokuyo on).
    QAction* AlmanacAction(TNoteField field) const;
    QAction* ColorAction(TStyleColor color) const;
    QAction* DefaultLookAction() const { return FDefaultLook; }

    TColorDialog ColorDialog;

  signals:
    // A choice could not be stored for the next start (the settings file cannot be written).
    void NotStored();

  private:
    void Change(const TWindowStyle& style);
    // The chosen look, as `edit` changes it.
    void Edit(const std::function<void(TWindowStyle&)>& edit) {
        TWindowStyle style = FChosen;
        edit(style);
        Change(style);
    }
    // The ticks as the chosen look stands.
    void ShowChosen();
    struct TEntry {
        const char* Name; // the action's object name
        QString Text;
    };
    QAction* NewAction(const char* name, const QString& text);
    // A ticked or unticked entry.
    QAction* NewTick(const char* name, const QString& text, void (TStyleMenu::*set)(bool));
    // Entries of which one is ticked, each choosing the value of its index.
    template <typename Enum, std::size_t N>
    void NewChoices(std::array<QAction*, N>& actions, const std::array<TEntry, N>& entries,
                    void (TStyleMenu::*choose)(Enum));

    QWidget* FWindow;
    std::function<void()> FCalculate;
    TWindowStyle FChosen;
    // The command line's date of today, until Mark Today is changed.
    std::optional<TCivilDate> FGivenToday;
    QAction* FSaturdaysBlue = nullptr;
    QAction* FMarkToday = nullptr;
    std::array<QAction*, 2> FWeekStarts{};  // by TWeekStart
    std::array<QAction*, 3> FYearTitles{};  // by TYearTitle
    std::array<QAction*, 2> FMonthTitles{}; // by TMonthTitle
    QAction* FNotes = nullptr;
    std::array<QAction*, kNoteFieldNames.size() - 1> FAlmanacFields{}; // from TNoteField::Rokuyo
    std::array<QAction*, kStyleColors.size()> FColors{};               // by TStyleColor
    QAction* FDefaultLook = nullptr;
    std::vector<QActionGroup*> FGroups;
};
