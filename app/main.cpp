#include "CalendarX.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TCalendarX calendar;
    calendar.show();
    return app.exec();
}
