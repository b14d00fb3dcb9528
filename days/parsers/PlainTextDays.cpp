/*
 * Turns each line that is neither blank nor a "#" line into one call on the caller's TUserDays:
 * the first word decides between a single date and a yearly day, and the rest becomes the name. A
 * bad line ends the reading with an exception, after the days of the lines before it have been
 * handed over.
 */
#include "PlainTextDays.h"

#include "DaysFileError.h"
#include "DaysText.h"
#include "UserDays.h"

#include "Messages.h"

void ReadPlainTextDays(std::string_view text, const std::string& file, TUserDays& days) {
    ForEachLine(text, [&](std::int32_t number, std::string_view line) {
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') return;
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view date = line.substr(0, blank);
        // Without a blank the whole line is the date and the name stays empty; substr at npos
        // would throw. "05-03 Picnic" has its blank at 5, giving "05-03" and "Picnic".
        const std::string name(blank == std::string_view::npos ? std::string_view()
                                                               : Trimmed(line.substr(blank)));
        std::int32_t ymd[3] = {};
        std::int32_t md[2] = {};
        if (ReadNumbers(date, '-', {{4, 4}, {1, 2}, {1, 2}}, ymd)) {
            const TCivilDate day{ymd[0], ymd[1], ymd[2]};
            // Three numbers that make no accepted date fail here; they are not tried again as a
            // month and day.
            if (!IsDaysFileDate(day))
                throw EDaysFileError(Message(QT_TRANSLATE_NOOP("DaysFile", "%1: %2 is not a date"),
                                             {Where(file, number), Shown(date)}));
            days.AddDate(day, name);
        } else if (ReadNumbers(date, '-', {{1, 2}, {1, 2}}, md)) {
            // A day some year has: 29 February is kept for the leap years.
            if (!IsValidDate({2000, md[0], md[1]}))
                throw EDaysFileError(
                    Message(QT_TRANSLATE_NOOP("DaysFile", "%1: %2 is not a day of the year"),
                            {Where(file, number), Shown(date)}));
            days.AddYearly(md[0], md[1], name);
        } else {
            throw EDaysFileError(
                Message(QT_TRANSLATE_NOOP("DaysFile", "%1: %2 is neither YYYY-MM-DD nor MM-DD"),
                        {Where(file, number), Shown(date)}));
        }
    });
}
