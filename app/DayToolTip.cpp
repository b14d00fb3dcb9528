/*
 * Answers the calendar's tooltip events in its place. An event filter catches each one, asks the
 * calendar which date lies under the mouse, and joins the names of that day with its almanac lines
 * into one text. That text is shown at the mouse, or the tooltip is hidden when there is none.
 */
#include "DayToolTip.h"

#include "CalendarX.h"

#include "Almanac.h"
#include "DaySource.h"
#include "MonthDays.h"
#include "ShiftJis.h"

#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>

namespace {

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "旧2026年11月24日 仏滅 庚辰", then the solar term, the seasonal days and the Moon's phase of
// the day, a line each.
QString AlmanacText(const TAlmanacDay& day) {
    QStringList lines;
    QStringList first;
    // Without a lunar date the line starts at the next part there is; a month that is not a leap
    // month leaves %2 empty.
    if (day.Lunar)
        first.append(QStringLiteral("旧%1年%2%3月%4日")
                         .arg(day.Lunar->Year)
                         .arg(day.Lunar->Leap ? QStringLiteral("閏") : QString())
                         .arg(day.Lunar->Month)
                         .arg(day.Lunar->Day));
    if (const auto rokuyo = day.Rokuyo()) first.append(Utf8(RokuyoName(*rokuyo)));
    first.append(Utf8(KanshiName(day.Kanshi)));
    lines.append(first.join(QLatin1Char(' ')));
    if (day.SolarTerm) lines.append(Utf8(SolarTermName(*day.SolarTerm)));
    // Tests each seasonal day separately, as a date can have more than one, and each gets its own
    // line.
    for (int z = 0; z < kZassetsuCount; ++z)
        if (day.Has(static_cast<TZassetsu>(z)))
            lines.append(Utf8(ZassetsuName(static_cast<TZassetsu>(z))));
    if (day.Moon) lines.append(Utf8(MoonPhaseName(*day.Moon)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TDayToolTip::TDayToolTip(TCalendarX& calendar) : QObject(&calendar), FCalendar(calendar) {
    // The calendar is also the parent, so the filter is destroyed with the object it watches.
    calendar.installEventFilter(this);
}

QString TDayToolTip::TextAt(const QPoint& position) const {
    TCalendarDate date;
    if (!FCalendar.DateAt(position.x(), position.y(), date)) return {};
    QStringList names;
    const TMonthDays days = FCalendar.MonthDays(date.Year, date.Month);
    for (const TNamedDay& day : days.NamedOn(date.Day)) {
        QString name = SjisToUnicode(day.Name);
        // Only the last part of the source's path is added: a day from /home/user/family.txt shows
        // （family.txt） after its name.
        if (day.Kind == TDayKind::User && day.Source)
            name += QStringLiteral("（%1）").arg(
                QFileInfo(QString::fromStdString(day.Source->Name())).fileName());
        names.append(name);
    }
    // The date is checked first, so that no almanac year is computed for a date outside the valid
    // range.
    if (FCalendar.Style().Notes.NeedsAlmanac() && IsValidDate({date.Year, date.Month, date.Day}))
        names.append(AlmanacText(TAlmanacYear(date.Year).Day(date.Month, date.Day)));
    return names.join(QLatin1Char('\n'));
}

bool TDayToolTip::eventFilter(QObject* watched, QEvent* event) {
    // False lets the event go on to its receiver; tooltip events of the calendar end here with
    // true, whether or not there was text.
    if (watched != &FCalendar || event->type() != QEvent::ToolTip) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = TextAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, &FCalendar);
    }
    return true;
}
