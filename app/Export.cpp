/*
 * Builds the exported data in memory and returns it as bytes; writing it to a file is left to the
 * caller. Text, picture and layout figures are independent of each other, and what cannot be
 * exported is reported by an Exception.
 */
#include "Export.h"

#include "DaySource.h"
#include "Exceptions.h"
#include "PictureCoverage.h"
#include "PngEncoder.h"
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
        // Converting there and back shows whether anything is lost. Whole lines are tried first,
        // so the slower search by character runs only in a line that fails.
        if (SjisToUnicode(UnicodeToSjis(line)) == line) continue;
        for (qsizetype i = 0; i < line.size(); ++i) {
            // A surrogate pair is tested as one character, since half of it could neither be
            // converted nor shown in the message.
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
    // The line ends become CR LF only now, after the check, which works on lines without their
    // ends.
    return QByteArray::fromStdString(UnicodeToSjis(lines.join(QStringLiteral("\r\n"))));
}

QByteArray PictureAsPng(const TCalendarX& calendar) {
    const TBitmap* bitmap = calendar.Picture().AsBitmap();
    if (!bitmap || bitmap->Image().isNull()) throw Exception("the calendar has no picture");
    return EncodePng(bitmap->Image());
}

std::string JsonString(const QString& text) {
    std::string json = "\"";
    for (const char c : text.toStdString()) {
        // Where char is signed, the bytes of non-ASCII characters are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

QByteArray InfoJson(const TCalendarX& c, const QString& fontFamily) {
    const std::pair<const char*, std::int32_t> fields[] = {
        {"RCount", c.RCount()},
        {"Placed", PictureCoverage(c).Whole},
        {"FCharWidth", c.CharWidth()},
        {"FCharHeight", c.CharHeight()},
        {"FMonthCols", c.MonthCols()},
        {"FMonthRows", c.MonthRows()},
        {"FMonthWidth", c.MonthWidth()},
        {"FMonthHeight", c.MonthHeight()},
        {"FPageCols", c.PageCols()},
        {"FPageRows", c.PageRows()},
        {"FPageWidth", c.PageWidth()},
        {"FPageHeight", c.PageHeight()},
        {"FSheetCols", c.SheetCols()},
        {"FSheetRows", c.SheetRows()},
        {"FSheetWidth", c.SheetWidth()},
        {"FSheetHeight", c.SheetHeight()},
        {"PictureWidth", c.PictureSize().cx},
        {"PictureHeight", c.PictureSize().cy},
    };
    std::string json = "{";
    for (const auto& [name, value] : fields) {
        // A length of 1 means that only the brace is there, so the first field gets no comma.
        if (json.size() > 1) json += ", ";
        json += std::string("\"") + name + "\": " + std::to_string(value);
    }
    json += ", \"Font\": " + JsonString(fontFamily);
    const TDaySettings& days = c.DaySettings();
    // Default day settings add no keys at all. The law's name is inserted without escaping, so it
    // must hold no quote or backslash; file names go through JsonString.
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
