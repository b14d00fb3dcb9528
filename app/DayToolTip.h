// The names of the day under the mouse, as a tooltip over the calendar picture: the holiday, the
// substitute or citizens' holiday, the user's days (with their file); and its almanac while the
// cells show any of it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class TCalendarX;

class TDayToolTip : public QObject {
    Q_OBJECT

  public:
    // Watches the calendar's tooltip events; a child of the calendar.
    explicit TDayToolTip(TCalendarX& calendar);

    // The text for a point of the picture: one name a line, then the almanac ("旧2026年11月24日
    // 仏滅 庚辰", the solar term, seasonal days and Moon's phase a line each) while the cells
    // show a field of it; empty over a day without either or over no day.
    QString TextAt(const QPoint& position) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TCalendarX& FCalendar;
};
