/*
 * Turns the calendar's results into bytes in memory: text in two encodings, the drawn picture as
 * PNG, and the layout figures as one line of JSON. The functions share no state and write no
 * files. CalendarPicture feeds PictureAsPng, which is where a calendar without a picture becomes
 * an exception.
 */
#include "Export.h"

#include "HolidayListing.h"

#include "DaySource.h"
#include "Exceptions.h"
#include "PngEncoder.h"
#include "SheetCoverage.h"
#include "ShiftJis.h"

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>

QByteArray TextFileUtf8(const QString& text) { return text.toUtf8(); }

QByteArray TextFileCp932(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        // Converting there and back shows a loss that the conversion itself does not report. Whole
        // lines are tried first, and only a line that changes is searched character by character
        // for the one to name.
        if (SjisToUnicode(UnicodeToSjis(line)) == line) continue;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A character beyond the first 65536 takes two UTF-16 units, which must be converted
            // together; the step at the end of the loop then passes over the second.
            const qsizetype length = line[i].isHighSurrogate() ? 2 : 1;
            const QString character = line.mid(i, length);
            if (SjisToUnicode(UnicodeToSjis(character)) != character)
                throw Exception(QCoreApplication::translate(
                                    "TextFile", "line %1 holds '%2', which Shift-JIS cannot "
                                                "hold; save the text as UTF-8")
                                    .arg(row + 1)
                                    .arg(character)
                                    .toStdString());
            i += length - 1;
        }
    }
    // The split dropped the LFs, so the join alone sets the line ends: "a\nb\n" gives the lines
    // "a", "b" and "", and so "a\r\nb\r\n".
    return QByteArray::fromStdString(UnicodeToSjis(lines.join(QStringLiteral("\r\n"))));
}

QImage CalendarPicture(const TCalendarX& calendar) {
    const TBitmap* bitmap = calendar.Picture().AsBitmap();
    return bitmap ? bitmap->Image() : QImage();
}

QByteArray PictureAsPng(const QImage& picture) {
    if (picture.isNull()) throw Exception("the calendar has no picture");
    return EncodePng(picture);
}

std::string JsonString(const QString& text) { return JsonString(text.toStdString()); }

QByteArray InfoJson(const TSheetLayout& layout, const TDaySettings& days,
                    const QString& fontFamily) {
    const TSheetMetrics& m = layout.Metrics;
    const std::pair<const char*, std::int32_t> fields[] = {
        {"RCount", layout.LaidOut()},        {"Placed", PictureCoverage(layout).Whole},
        {"FCharWidth", m.CharWidth},         {"FCharHeight", m.CharHeight},
        {"FMonthCols", m.MonthCols},         {"FMonthRows", m.MonthRows},
        {"FMonthWidth", m.MonthWidth},       {"FMonthHeight", m.MonthHeight},
        {"FPageCols", m.PageCols},           {"FPageRows", m.PageRows},
        {"FPageWidth", m.PageWidth},         {"FPageHeight", m.PageHeight},
        {"FSheetCols", m.SheetCols},         {"FSheetRows", m.SheetRows},
        {"FSheetWidth", m.SheetWidth},       {"FSheetHeight", m.SheetHeight},
        {"PictureWidth", layout.Picture.cx}, {"PictureHeight", layout.Picture.cy},
    };
    std::string json = "{";
    for (const auto& [name, value] : fields) {
        // Past the opening brace the text is longer than one character, so the first field alone
        // gets no comma before it.
        if (json.size() > 1) json += ", ";
        json += std::string("\"") + name + "\": " + std::to_string(value);
    }
    json += ", \"Font\": " + JsonString(fontFamily);
    // Default settings leave both keys out. Another law without files still writes "DaysFiles":
    // [].
    if (days != TDaySettings{}) {
        json +=
            ", \"Holidays\": \"" + std::string(HolidayLawName(days.Law)) + "\", \"DaysFiles\": [";
        for (std::size_t i = 0; i < days.Files.size(); ++i)
            json += (i ? ", " : "") + JsonString(QString::fromStdString(days.Files[i]->Name()));
        json += "]";
    }
    json += "}\n";
    return QByteArray::fromStdString(json);
}
