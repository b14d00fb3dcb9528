#include "DayToolTip.h"

#include "CalendarX.h"

#include "DaySource.h"
#include "MonthDays.h"
#include "ShiftJis.h"

#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>

TDayToolTip::TDayToolTip(TCalendarX& calendar) : QObject(&calendar), FCalendar(calendar) {
    calendar.installEventFilter(this);
}

QString TDayToolTip::TextAt(const QPoint& position) const {
    TCalendarDate date;
    if (!FCalendar.DateAt(position.x(), position.y(), date)) return {};
    QStringList names;
    const TMonthDays days = FCalendar.MonthDays(date.Year, date.Month);
    for (const TNamedDay& day : days.NamedOn(date.Day)) {
        QString name = SjisToUnicode(day.Name);
        if (day.Kind == TDayKind::User && day.Source)
            name += QStringLiteral("（%1）").arg(
                QFileInfo(QString::fromStdString(day.Source->Name())).fileName());
        names.append(name);
    }
    return names.join(QLatin1Char('\n'));
}

bool TDayToolTip::eventFilter(QObject* watched, QEvent* event) {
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
