// What the exports write besides the sheet text (SheetTextExport.h): the picture as PNG, and the
// layout figures as JSON.
#pragma once

#include "CalendarX.h"
#include "StringList.h"

#include <QByteArray>
#include <QString>

// The component's picture as PNG.
QByteArray PictureAsPng(const TCalendarX& calendar);

// One JSON object on one line: RCount, Placed (the months on the sheet), the fourteen layout
// metrics under their field names, PictureWidth, PictureHeight, and Font (the family the
// calendar is drawn in, as given).
QByteArray InfoJson(const TCalendarX& calendar, const QString& fontFamily);
