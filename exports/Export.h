// What the exports write besides the sheet text (SheetTextExport.h): the picture as PNG, and the
// layout figures as JSON.
#pragma once

#include "CalendarX.h"
#include "DaySettings.h"
#include "SheetLayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

// A text as the text box holds it (lines ending in LF), as a file: UTF-8 as it stands, or
// Shift-JIS with CR LF. A character Shift-JIS cannot hold raises Exception naming it and its line.
QByteArray TextFileUtf8(const QString& text);
QByteArray TextFileCp932(const QString& text);

// The picture the calendar drew (null when it holds none).
QImage CalendarPicture(const TCalendarX& calendar);

// The calendar's picture as PNG.
QByteArray PictureAsPng(const QImage& picture);

// The text as a JSON string, quoted and escaped.
std::string JsonString(const QString& text);

// One JSON object on one line: RCount, Placed (the months on the sheet that are drawn whole:
// wholly on the picture when they are drawn over one), the fourteen layout metrics under their
// field names, PictureWidth, PictureHeight, and Font (the family the calendar is drawn in, as
// given); then, when `days` are not the built-in holidays alone, Holidays (the law: "built-in" or
// "history") and DaysFiles (the days files, as given).
QByteArray InfoJson(const TSheetLayout& layout, const TDaySettings& days,
                    const QString& fontFamily);
