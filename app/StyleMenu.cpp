/*
 * Holds the window's chosen look, shows it as ticks in menu entries and keeps it in QSettings. A
 * triggered entry calls its setter through RunEventHandler; the setters work on the chosen look or
 * a copy of it and end in Change, which adopts the result, refreshes the ticks, stores it and runs
 * the Calculate callback. The constructor needs its order: first the look, from the command line
 * or the settings, then the actions, and the ticks last. The command line's date of today is kept
 * beside the look and is never stored.
 */
#include "StyleMenu.h"

#include "EventHandler.h"

#include "ColorNames.h"
#include "CommandLine.h"
#include "Titles.h"
#include "WeekStart.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Enum values serve as array indexes throughout, so these enums must count from 0 without gaps and
// in the order of the arrays.
template <typename Enum> std::size_t Index(Enum value) { return static_cast<std::size_t>(value); }

std::string Text(const QVariant& value) { return value.toString().toStdString(); }

// A switch as QSettings writes it; anything else is false.
bool Switch(const QVariant& value) {
    // QSettings can return a stored bool as a real bool or, read back from an INI file, as the
    // text "true", so both forms are accepted.
    return value.typeId() == QMetaType::Bool ? value.toBool()
                                             : value.toString() == QLatin1String("true");
}

} // namespace

TWindowStyle ReadWindowStyle(QSettings& settings) {
    TWindowStyle result;
    TCalendarStyle& style = result.Style;
    settings.beginGroup(QStringLiteral("Style"));
    for (const TStyleColorRule& rule : kStyleColors)
        if (const auto color = ColorNamed(Text(settings.value(QLatin1String(rule.SettingKey)))))
            StyleColor(style, rule.Kind) = color;
    style.WeekStart = WeekStartNamed(Text(settings.value(QStringLiteral("WeekStart"))))
                          .value_or(TWeekStart::Sunday);
    style.YearTitle = YearTitleNamed(Text(settings.value(QStringLiteral("YearTitle"))))
                          .value_or(TYearTitle::Plain);
    style.MonthTitle = MonthTitleNamed(Text(settings.value(QStringLiteral("MonthTitle"))))
                           .value_or(TMonthTitle::Plain);
    // true (the holiday names, as the window has always kept them), or the fields by name.
    const std::string notes = Text(settings.value(QStringLiteral("Notes"), false));
    style.Notes =
        notes == "true" ? TNoteFields::Holidays() : NoteFieldsNamed(notes).value_or(TNoteFields{});
    result.MarkToday = Switch(settings.value(QStringLiteral("MarkToday")));
    settings.endGroup();
    return result;
}

void WriteWindowStyle(QSettings& settings, const TWindowStyle& window) {
    TCalendarStyle style = window.Style;
    settings.beginGroup(QStringLiteral("Style"));
    for (const TStyleColorRule& rule : kStyleColors) {
        const QString key = QLatin1String(rule.SettingKey);
        // A colour that is not set has its key removed; otherwise one stored earlier would come
        // back at the next start.
        if (const std::optional<TColor> color = StyleColor(style, rule.Kind))
            settings.setValue(key, QString::fromStdString(ColorText(*color)));
        else
            settings.remove(key);
    }
    settings.setValue(QStringLiteral("WeekStart"),
                      QString::fromLatin1(WeekStartName(style.WeekStart)));
    settings.setValue(QStringLiteral("YearTitle"),
                      QLatin1String(kYearTitleNames[Index(style.YearTitle)]));
    settings.setValue(QStringLiteral("MonthTitle"),
                      QLatin1String(kMonthTitleNames[Index(style.MonthTitle)]));
    // No fields and the holiday names alone are stored as the bools false and true; any other
    // selection is stored by its names. ReadWindowStyle has to accept both forms.
    if (!style.Notes || style.Notes == TNoteFields::Holidays())
        settings.setValue(QStringLiteral("Notes"), static_cast<bool>(style.Notes));
    else
        settings.setValue(QStringLiteral("Notes"),
                          QString::fromLatin1(NoteFieldsName(style.Notes)));
    settings.setValue(QStringLiteral("MarkToday"), window.MarkToday);
    settings.endGroup();
}

TStyleMenu::TStyleMenu(QWidget* window, const TCommandLine& commandLine,
                       std::function<void()> calculate)
    : QObject(window), FWindow(window), FCalculate(std::move(calculate)) {
    if (commandLine.StyleGiven) {
        FChosen.Style = commandLine.Style;
        // TWindowStyle keeps Style.Today unset. A date on the command line is split into the tick,
        // MarkToday, and the date itself, FGivenToday; StyleOn joins them again.
        FChosen.Style.Today.reset();
        FChosen.MarkToday = commandLine.Style.Today.has_value();
        FGivenToday = commandLine.Style.Today;
    } else {
        QSettings settings;
        FChosen = ReadWindowStyle(settings);
    }

    FSaturdaysBlue =
        NewTick("SaturdaysBlueAction", tr("Saturdays in &Blue"), &TStyleMenu::SetSaturdaysBlue);
    FMarkToday = NewTick("MarkTodayAction", tr("Mark &Today"), &TStyleMenu::SetMarkToday);
    FNotes = NewTick("NotesAction", tr("Holiday &Names in the Cells"), &TStyleMenu::SetNotes);
    FNotes->setToolTip(tr("Shown when DayH is 2 or more"));
    // Listed in the order of TNoteField from the value 1 on, because the loop below pairs entries
    // with fields by position only.
    const TEntry almanac[] = {
        {"RokuyoAction", tr("&Rokuyo (大安)")},
        {"LunarAction", tr("&Lunisolar Date (旧11/24)")},
        {"SekkiAction", tr("&Solar Terms (冬至)")},
        {"ZassetsuAction", tr("S&easonal Days (節分)")},
        {"MoonAction", tr("&Moon Phases (満月)")},
    };
    for (std::size_t i = 0; i < FAlmanacFields.size(); ++i) {
        QAction* action = NewAction(almanac[i].Name, almanac[i].Text);
        action->setCheckable(true);
        action->setToolTip(tr("Shown when DayH is 2 or more"));
        // Shifted by one, as the value 0 has no entry here: SekkiAction at index 2 stands for the
        // field of value 3. ShowChosen and AlmanacAction use the same shift.
        const auto field = static_cast<TNoteField>(i + 1);
        connect(action, &QAction::triggered, this, [this, field](bool checked) {
            RunEventHandler([this, field, checked] { SetAlmanacField(field, checked); });
        });
        FAlmanacFields[i] = action;
    }
    NewChoices(FWeekStarts,
               {{{"SundayFirstAction", tr("&Sunday")}, {"MondayFirstAction", tr("&Monday")}}},
               &TStyleMenu::SetWeekStart);
    NewChoices(FYearTitles,
               {{{"PlainYearAction", tr("&Western Year (2027)")},
                 {"EraYearAction", tr("&Era Year (令和9年)")},
                 {"BothYearsAction", tr("&Both (2027 令和9年)")}}},
               &TStyleMenu::SetYearTitle);
    NewChoices(
        FMonthTitles,
        {{{"PlainMonthAction", tr("&Number (1)")}, {"KanjiMonthAction", tr("With &Kanji (1月)")}}},
        &TStyleMenu::SetMonthTitle);

    // In the order of TStyleColor, as the index is cast to the colour; the titles in ChooseColor
    // follow the same order.
    const TEntry colors[] = {
        {"SaturdayColorAction", tr("S&aturday Colour...")},
        {"SundayColorAction", tr("S&unday Colour...")},
        {"HolidayColorAction", tr("&Holiday Colour...")},
        {"DaysColorAction", tr("Colour of Your Day&s...")},
        {"InkAction", tr("&Ink...")},
    };
    for (std::size_t i = 0; i < FColors.size(); ++i) {
        FColors[i] = NewAction(colors[i].Name, colors[i].Text);
        const auto color = static_cast<TStyleColor>(i);
        connect(FColors[i], &QAction::triggered, this,
                [this, color] { RunEventHandler([this, color] { ChooseColor(color); }); });
    }
    FColors[Index(TStyleColor::Sunday)]->setToolTip(tr("Used while SundayRed is ticked"));
    FColors[Index(TStyleColor::Holiday)]->setToolTip(tr("Used while HolidayRed is ticked"));
    FColors[Index(TStyleColor::Days)]->setToolTip(tr("The days of the days files"));
    FColors[Index(TStyleColor::Ink)]->setToolTip(tr("Every other text and the grid"));
    FDefaultLook = NewAction("DefaultLookAction", tr("&Default Look"));
    connect(FDefaultLook, &QAction::triggered, this,
            [this] { RunEventHandler([this] { SetDefaultLook(); }); });
    // Comes last because ShowChosen uses the actions without checking them for null.
    ShowChosen();
}

QAction* TStyleMenu::NewAction(const char* name, const QString& text) {
    // Owned by this object and not by a menu, since QMenu::addAction does not take over an
    // existing action.
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* TStyleMenu::NewTick(const char* name, const QString& text, void (TStyleMenu::*set)(bool)) {
    QAction* action = NewAction(name, text);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, set](bool checked) {
        RunEventHandler([this, set, checked] { (this->*set)(checked); });
    });
    return action;
}

// The entry at index i chooses the enum value i, so entries must stand in enum order:
// EraYearAction at index 1 calls SetYearTitle with the value 1. A QActionGroup is exclusive by
// default, which keeps one entry ticked at a time.
template <typename Enum, std::size_t N>
void TStyleMenu::NewChoices(std::array<QAction*, N>& actions, const std::array<TEntry, N>& entries,
                            void (TStyleMenu::*choose)(Enum)) {
    QActionGroup* group = FGroups.emplace_back(new QActionGroup(this));
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = NewAction(entries[i].Name, entries[i].Text);
        actions[i]->setCheckable(true);
        group->addAction(actions[i]);
        const auto value = static_cast<Enum>(i);
        connect(actions[i], &QAction::triggered, this, [this, choose, value] {
            RunEventHandler([this, choose, value] { (this->*choose)(value); });
        });
    }
}

void TStyleMenu::AddAlmanacTo(QMenu& menu) {
    menu.setToolTipsVisible(true);
    for (QAction* action : FAlmanacFields)
        menu.addAction(action);
}

void TStyleMenu::AddTo(QMenu& menu) {
    menu.setToolTipsVisible(true);
    menu.addAction(FSaturdaysBlue);
    menu.addAction(FMarkToday);
    menu.addAction(FNotes);
    menu.addSeparator();
    // The actions are a generic parameter because the arrays differ in size: 2, 3 and 2 entries.
    const auto addGroup = [&menu](const char* name, const QString& title, const auto& actions) {
        QMenu* group = menu.addMenu(title);
        group->menuAction()->setObjectName(QLatin1String(name));
        for (QAction* action : actions)
            group->addAction(action);
    };
    addGroup("WeekStartMenu", tr("&Week Starts On"), FWeekStarts);
    addGroup("YearTitleMenu", tr("&Year Title"), FYearTitles);
    addGroup("MonthTitleMenu", tr("M&onth Title"), FMonthTitles);
    menu.addSeparator();
    for (QAction* action : FColors)
        menu.addAction(action);
    menu.addSeparator();
    menu.addAction(FDefaultLook);
}

TCalendarStyle TStyleMenu::StyleOn(const TCivilDate& today) const {
    TCalendarStyle style = FChosen.Style;
    // A date from the command line wins over `today`, but without the tick neither is used and the
    // style marks no day.
    if (FChosen.MarkToday) style.Today = FGivenToday.value_or(today);
    return style;
}

// Safe to call from Change without looping: setChecked does not emit triggered, the signal the
// setters are connected to. In the exclusive groups, ticking the chosen entry unticks the others.
void TStyleMenu::ShowChosen() {
    const TCalendarStyle& style = FChosen.Style;
    FSaturdaysBlue->setChecked(style.SaturdayColor.has_value());
    FMarkToday->setChecked(FChosen.MarkToday);
    const auto shown = [&style](TNoteField field) {
        return std::find(style.Notes.Fields.begin(), style.Notes.Fields.end(), field) !=
               style.Notes.Fields.end();
    };
    FNotes->setChecked(shown(TNoteField::Holiday));
    for (std::size_t i = 0; i < FAlmanacFields.size(); ++i)
        FAlmanacFields[i]->setChecked(shown(static_cast<TNoteField>(i + 1)));
    FWeekStarts[Index(style.WeekStart)]->setChecked(true);
    FYearTitles[Index(style.YearTitle)]->setChecked(true);
    FMonthTitles[Index(style.MonthTitle)]->setChecked(true);
}

// The look is adopted before it is stored, so a failed store loses it only for the next start:
// NotStored is emitted and Calculate still runs. The whole look is written, so the first change
// also stores what the command line had set, apart from its date of today.
void TStyleMenu::Change(const TWindowStyle& style) {
    FChosen = style;
    ShowChosen();
    QSettings settings;
    WriteWindowStyle(settings, FChosen);
    // QSettings delays its writing; without sync() the status would not yet show a file that
    // cannot be written.
    settings.sync();
    if (settings.status() != QSettings::NoError) emit NotStored();
    FCalculate();
}

void TStyleMenu::SetSaturdaysBlue(bool blue) {
    // The tick stands for any Saturday colour. Unticking therefore also clears one picked in the
    // dialog, and ticking again brings the fixed blue, not the picked colour.
    Edit([blue](TWindowStyle& style) {
        style.Style.SaturdayColor =
            blue ? std::optional<TColor>(kJapaneseSaturdayBlue) : std::nullopt;
    });
}

void TStyleMenu::SetMarkToday(bool mark) {
    // Dropped before Edit, which ends by running Calculate, so that StyleOn already answers with
    // the date it is passed.
    FGivenToday.reset();
    Edit([mark](TWindowStyle& style) { style.MarkToday = mark; });
}

void TStyleMenu::SetWeekStart(TWeekStart start) {
    Edit([start](TWindowStyle& style) { style.Style.WeekStart = start; });
}

void TStyleMenu::SetYearTitle(TYearTitle title) {
    Edit([title](TWindowStyle& style) { style.Style.YearTitle = title; });
}

void TStyleMenu::SetMonthTitle(TMonthTitle title) {
    Edit([title](TWindowStyle& style) { style.Style.MonthTitle = title; });
}

void TStyleMenu::SetNotes(bool notes) {
    Edit([notes](TWindowStyle& style) {
        std::vector<TNoteField>& fields = style.Style.Notes.Fields;
        // Erased first so that the field cannot appear twice, then put in front: {Rokuyo} becomes
        // {Holiday, Rokuyo}.
        std::erase(fields, TNoteField::Holiday);
        if (notes) fields.insert(fields.begin(), TNoteField::Holiday);
    });
}

void TStyleMenu::SetAlmanacField(TNoteField field, bool shown) {
    Edit([field, shown](TWindowStyle& style) {
        std::vector<TNoteField>& fields = style.Style.Notes.Fields;
        // Removing the field first avoids a duplicate; one shown again goes to the end, so the
        // fields stand in the order they were ticked.
        std::erase(fields, field);
        if (shown) fields.push_back(field);
    });
}

QAction* TStyleMenu::AlmanacAction(TNoteField field) const {
    const auto index = static_cast<std::size_t>(field);
    // The field of value 1 is at index 0. A value outside the almanac's range gives nullptr, which
    // callers must expect.
    return index >= 1 && index <= FAlmanacFields.size() ? FAlmanacFields[index - 1] : nullptr;
}

void TStyleMenu::ChooseColor(TStyleColor color) {
    TWindowStyle style = FChosen;
    // Refers into the local copy, so assigning to it below changes `style`, while a cancelled
    // dialog leaves FChosen untouched.
    std::optional<TColor>& chosen = StyleColor(style.Style, color);
    const QString titles[] = {tr("Saturday Colour"), tr("Sunday Colour"), tr("Holiday Colour"),
                              tr("Colour of Your Days"), tr("Ink")};
    ColorDialog.Title = titles[Index(color)];
    ColorDialog.Color = QColor::fromRgb(chosen.value_or(StyleColorOrDefault(style.Style, color)));
    if (!ColorDialog.Execute(FWindow)) return;
    // QColor::rgb() carries the alpha in its top byte; the mask keeps the three colour bytes, so
    // 0xFF0000FF becomes 0x0000FF.
    chosen = ColorDialog.Color.rgb() & 0xFFFFFFU;
    Change(style);
}

void TStyleMenu::SetDefaultLook() {
    // The date lies outside TWindowStyle, so the empty look passed to Change would not clear it.
    FGivenToday.reset();
    Change({});
}

// These lookups index by the enum value without a range check, unlike AlmanacAction.
QAction* TStyleMenu::WeekStartAction(TWeekStart start) const { return FWeekStarts[Index(start)]; }
QAction* TStyleMenu::YearTitleAction(TYearTitle title) const { return FYearTitles[Index(title)]; }
QAction* TStyleMenu::MonthTitleAction(TMonthTitle title) const {
    return FMonthTitles[Index(title)];
}
QAction* TStyleMenu::ColorAction(TStyleColor color) const { return FColors[Index(color)]; }
