// Days files: the Cabinet Office's CSV (Shift-JIS or UTF-8), plain text and iCalendar, each from
// a small fixture, and every kind of input that is refused with one line naming file and line.
#include "DateRules.h"
#include "DayBook.h"
#include "DaysFileQt.h"
#include "ICalendarDays.h"
#include "MonthDays.h"
#include "TestCalendar.h"
#include "UserDays.h"

#include "ShiftJis.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// CALENDARX_TEST_DATA must be a string literal, because it is joined to "/days/" at compile time.
QString Fixture(const char* name) { return QStringLiteral(CALENDARX_TEST_DATA "/days/") + name; }

// The named days of a month from the file alone: "13 夏季休業 user, 14 ...".
std::string DaysOf(const std::shared_ptr<const TUserDays>& file, int year, int month) {
    // A fresh calendar for each call, so the settings of one file never reach the next month
    // asked.
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {file}});
    std::string text;
    const TMonthDays days = calendar.MonthDays(year, month);
    for (const TNamedDay& day : days.NamedDays()) {
        // The built-in law names days too, so the file's own are told apart by the address of
        // their source. On 1 January 2027 the law and syukujitsu-sjis.csv both give a name, and
        // only the file's is wanted here. This works as long as the calendar keeps the very object
        // it was given.
        if (day.Source != file.get()) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(day.Day) + " " +
                SjisToUnicode(day.Name).toStdString();
    }
    return text;
}

TEST(DaysFile, CabinetOfficeCsvInShiftJisAndUtf8) {
    // Count takes in the whole file, not one month: two days in January 2027 and one in December
    // make 3.
    const auto sjis = ReadDaysFile(Fixture("syukujitsu-sjis.csv"));
    EXPECT_EQ(sjis->Count(), 3U);
    EXPECT_EQ(DaysOf(sjis, 2027, 1), "1 元日, 11 成人の日");
    EXPECT_EQ(DaysOf(sjis, 2027, 12), "29 年末休業");
    // A line with a year counts for that year alone, so 1 January 2027 does not come back in 2028.
    EXPECT_EQ(DaysOf(sjis, 2028, 1), "");
    const auto utf8 = ReadDaysFile(Fixture("closed-utf8.csv"));
    // The name keeps the quote marks that belong to it, and the 14th and 15th stay free: two dates
    // in a CSV are two days, not a span.
    EXPECT_EQ(DaysOf(utf8, 2027, 8), "13 夏季休業 \"前半\", 16 夏季休業");
    // The name of the days is the path as it was passed in, which is also how the refusals below
    // begin.
    EXPECT_EQ(utf8->Name(), Fixture("closed-utf8.csv").toStdString());
}

// Shift-JIS half-width katakana whose bytes are UTF-8 too ("ﾊｲ" is CA B2, "ʲ" in UTF-8).
TEST(DaysFile, HalfWidthKatakanaAreShiftJis) {
    // Both byte pairs are well-formed UTF-8 (CA B2 is U+02B2, CF BD is U+03FD), so checking that
    // the text is valid UTF-8 is not enough to choose the encoding. Without a byte order mark such
    // text has to come out as Shift-JIS.
    const auto file =
        ParseDaysFile("a.txt", "2027-01-05 \xCA\xB2\n2027-01-06 \xCF\xBD\n", ReadICalendarDays);
    EXPECT_EQ(DaysOf(file, 2027, 1), "5 ﾊｲ, 6 ﾏｽ");
    // The same bytes behind a UTF-8 byte order mark, which settles the encoding. The literal is
    // split after \xBF because a hex escape takes in every hex digit that follows and would
    // swallow the 2027.
    const auto utf8 = ParseDaysFile("a.txt",
                                    "\xEF\xBB\xBF"
                                    "2027-01-05 \xCA\xB2\n",
                                    ReadICalendarDays);
    EXPECT_NE(DaysOf(utf8, 2027, 1), "5 ﾊｲ"); // U+02B2, which Shift-JIS lacks
}

TEST(DaysFile, PlainTextDaysAndDaysOfEveryYear) {
    const auto file = ReadDaysFile(Fixture("closed.txt"));
    EXPECT_EQ(DaysOf(file, 2027, 8), "13 夏季休業");
    // A day may lack a name. It is still listed, which leaves "30 " with nothing between the space
    // and the comma.
    EXPECT_EQ(DaysOf(file, 2027, 12), "30 , 31 年末休業");
    // A day of every year has no first year, so it is found in 1990 as well.
    EXPECT_EQ(DaysOf(file, 1990, 5), "1 創立記念日");
    // 29 February shows in the leap year 2028. In 2027 February stays empty: the day is not moved
    // to the 28th.
    EXPECT_EQ(DaysOf(file, 2028, 2), "29 閏日");
    EXPECT_EQ(DaysOf(file, 2027, 2), "");
}

TEST(DaysFile, ICalendarAllDayEventsAndTheirRules) {
    const auto file = ReadDaysFile(Fixture("company.ics"));
    // DTEND is the day after the last; the event at a time of day is no day off.
    EXPECT_EQ(DaysOf(file, 2027, 8), "13 夏季休業, 14 夏季休業, 15 夏季休業, 16 夏季休業");
    // A yearly rule from 2020, but for its EXDATE.
    EXPECT_EQ(DaysOf(file, 2019, 5), "");
    // The rule starts in 2020, so 2019 is empty. 2027 is the excluded year, and 2100 and 9999 show
    // that a rule without an end runs to the last year taken.
    EXPECT_EQ(DaysOf(file, 2020, 5), "1 創立記念日");
    EXPECT_EQ(DaysOf(file, 2027, 5), "");
    EXPECT_EQ(DaysOf(file, 2100, 5), "1 創立記念日");
    EXPECT_EQ(DaysOf(file, 9999, 5), "1 創立記念日");
    // Three weeks by COUNT, and an RDATE.
    EXPECT_EQ(DaysOf(file, 2027, 10), "6 棚卸し, 13 棚卸し, 20 棚卸し");
    // 3 November is a Wednesday like the three days of October, but two weeks after the last of
    // them. It can only come from the RDATE, since the count ended on the 20th.
    EXPECT_EQ(DaysOf(file, 2027, 11), "3 棚卸し");
    EXPECT_EQ(DaysOf(file, 2028, 10), "");
}

TEST(DaysFile, UserDaysFollowTheHolidaysAndAreRed) {
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {ReadDaysFile(Fixture("syukujitsu-sjis.csv"))}});
    const TMonthDays& january = calendar.MonthDays(2027, 1);
    // New Year's Day has two names, the law's first and the file's second. The order matters, as
    // the kind of the whole day is that of the law and not User.
    ASSERT_EQ(january.NamedOn(1).size(), 2U);
    EXPECT_EQ(january.NamedOn(1)[0].Kind, TDayKind::National);
    EXPECT_EQ(january.NamedOn(1)[1].Kind, TDayKind::User);
    EXPECT_EQ(january.Kind(1), TDayKind::National);
    const TMonthDays& december = calendar.MonthDays(2027, 12);
    // The law has no holiday on 29 December, so here the file alone decides the kind and makes the
    // day red.
    EXPECT_EQ(december.Kind(29), TDayKind::User);
    EXPECT_TRUE(december.IsRedHoliday(29));
}

// Every month asked is a value of its own: one held while later months are asked, through the
// calendar or the day book, the layout or the red passes, stays the month it was.
TEST(DaysFile, AMonthHeldStaysItselfWhileOthersAreAsked) {
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {ReadDaysFile(Fixture("syukujitsu-sjis.csv"))}});
    calendar.SetHolidayRed(true);
    // The four months are asked first and checked only afterwards. If they shared one buffer,
    // January would read as June by the time it is looked at.
    const TMonthDays& january = calendar.MonthDays(2027, 1);
    const TMonthDays& december = calendar.Days().Month(2027, 12, true);
    // There is no month 13. The answer is a month of length 0, not an exception, so callers can
    // ask past the end of the year.
    const TMonthDays& none = calendar.Days().ForRedPasses(2027, 13, calendar.LayoutSettings());
    const TMonthDays& june = calendar.Layout().MonthDays(2027, 6);
    EXPECT_EQ(january.Month(), 1);
    EXPECT_EQ(january.Length(), 31);
    ASSERT_EQ(january.NamedOn(1).size(), 2U);
    EXPECT_EQ(january.Kind(11), TDayKind::National);
    EXPECT_EQ(december.Month(), 12);
    EXPECT_EQ(december.Kind(29), TDayKind::User);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(june.Month(), 6);
    // Neither the law nor the file has a day in June, so names left over from another month would
    // show here.
    EXPECT_TRUE(june.NamedDays().empty());
}

TEST(DaysFile, RefusedInput) {
    struct Case {
        const char* Name;
        // A std::string and not a char pointer, because the UTF-16 case holds zero bytes. It is
        // built with its length of 6, or it would end at the first zero.
        std::string Bytes;
        // Only a part of the message, searched for anywhere in it. Where the rest is in libical's
        // words the case gives just the beginning, such as "a.ics:2: ".
        const char* Message;
    };
    const std::string header = "国民の祝日・休日月日,国民の祝日・休日名称\n";
    const Case cases[] = {
        {"a.txt", "2027-01-01 ok\nsoon holiday\n",
         "a.txt:2: 'soon' is neither YYYY-MM-DD nor MM-DD"},
        {"a.txt", "2027-02-29 leap\n", "a.txt:1: '2027-02-29' is not a date"},
        {"a.txt", "2027-13-01 x\n", "a.txt:1: '2027-13-01' is not a date"},
        {"a.txt", "02-30 x\n", "a.txt:1: '02-30' is not a day of the year"},
        {"a.txt", "27-1-1 x\n", "a.txt:1: '27-1-1' is neither YYYY-MM-DD nor MM-DD"},
        {"a.csv",
         std::string("\xFF\xFE"
                     "2\0000\0",
                     6),
         "a.csv: UTF-16 text; a days file is UTF-8 or Shift-JIS"},
        // Lines that end in CR alone.
        {"a.txt", "2027-01-01 ok\r2027-02-30 x\r", "a.txt:2: '2027-02-30' is not a date"},
        {"a.csv", "h,h\r2027/1/1,x\r2027/1/32,x\r", "a.csv:3: '2027/1/32' is not a date"},
        {"a.ics", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270101\nEND:VEVENT\n",
         "a.ics: ends before the END:VCALENDAR of its calendar"},
        // libical's words cut where they would repeat a long line.
        {"a.ics",
         "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270101\nRRULE:" +
             std::string(2000, 'X') + "\nEND:VEVENT\nEND:VCALENDAR\n",
         "a.ics:2: libical cannot read it: Can't parse as RECUR value in RRULE property. "
         "Removing entir\xE2\x80\xA6"},
        // Years 1 to 9999, as --today and iCalendar take them.
        {"a.txt", "0000-01-01 x\n", "a.txt:1: '0000-01-01' is not a date"},
        {"a.csv", header + "0000/1/1,x\n", "a.csv:2: '0000/1/1' is not a date"},
        {"a.csv", header + "2027/1/1,元日\n2027/1/32,x\n", "a.csv:3: '2027/1/32' is not a date"},
        {"a.csv", header + "2027/1/1,元日\n2027-01-02,x\n",
         "a.csv:3: '2027-01-02,x' is not a line of YYYY/M/D,name"},
        {"a.csv", header + "2027/1/1\n", "a.csv:2: '2027/1/1' is not a line of YYYY/M/D,name"},
        {"a.ics", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:x\nEND:VEVENT\nEND:VCALENDAR\n",
         "a.ics:2: the event has no DTSTART"},
        {"a.ics",
         "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270101\nRRULE:FREQ=HOURLY\n"
         "END:VEVENT\nEND:VCALENDAR\n",
         "a.ics:2: RRULE repeats by HOURLY; days repeat DAILY, WEEKLY, MONTHLY or YEARLY"},
        {"a.ics",
         "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:20270230\nEND:VEVENT\n"
         "END:VCALENDAR\n",
         "a.ics:2: "},
        {"a.ics",
         "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART;VALUE=DATE:30000101\nRRULE:FREQ=YEARLY\n"
         "END:VEVENT\nEND:VCALENDAR\n",
         "a.ics:2: a rule by month or year, or by parts of them, repeats days from a DTSTART up "
         "to 2582 only"},
        {"a.ics", "BEGIN:VCALENDAR\nNOT A PROPERTY\nEND:VCALENDAR\n",
         "a.ics: libical cannot read it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes);
        try {
            ParseDaysFile(c.Name, c.Bytes, ReadICalendarDays);
            // This failure does not end the loop, so the remaining cases still run. An exception
            // of another type is not caught below and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const EDaysFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
            // The message quotes the input, so it has to be cut: the RRULE of 2000 letters would
            // otherwise fill it.
            EXPECT_LT(std::string(e.what()).size(), 200U) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

TEST(DaysFile, UnreadableAndTooLargeFiles) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.csv"));
    // The inner try checks the words and the outer macro the type. The exception has to be thrown
    // on after the check, or EXPECT_THROW would see none.
    EXPECT_THROW(
        {
            try {
                ReadDaysFile(missing);
            } catch (const EDaysFileError& e) {
                // rfind from position 0 can match only at the start, so this asks whether the
                // message begins with the path. What follows is left open.
                EXPECT_EQ(
                    std::string(e.what()).rfind(missing.toStdString() + ": cannot be read", 0), 0U)
                    << e.what();
                throw;
            }
        },
        EDaysFileError);
    // A directory exists but is no file to read, and is refused with the same type.
    EXPECT_THROW(ReadDaysFile(dir.path()), EDaysFileError);

    const QString large = dir.filePath(QStringLiteral("large.txt"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line("2027-01-01 x\n");
    // Each line is a valid day of 13 bytes, so nothing but the size can be refused. The loop stops
    // at the first total above the limit, at most 13 bytes over it.
    for (std::int64_t written = 0; written <= kMaxDaysFileBytes; written += line.size())
        file.write(line);
    // Closing writes out what QFile still buffers; read before this, the file could be short of
    // the limit.
    file.close();
    try {
        ReadDaysFile(large);
        ADD_FAILURE() << "accepted";
    } catch (const EDaysFileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the 4 MB"), std::string::npos);
    }
}

// An iCalendar text of these lines (between BEGIN:VCALENDAR and END:VCALENDAR) read alone.
std::shared_ptr<const TUserDays> ICalendar(const std::string& lines) {
    return ParseDaysFile("a.ics", "BEGIN:VCALENDAR\r\n" + lines + "END:VCALENDAR\r\n",
                         ReadICalendarDays);
}

std::string Event(const std::string& properties) {
    return "BEGIN:VEVENT\r\n" + properties + "END:VEVENT\r\n";
}

// The days of one month of the file, "1 x, 2 x ...", and how many names it gives each day.
struct TMonthNames {
    std::string Days;
    // The largest number of names on any one day of the month, 0 if no day has a name.
    std::size_t Most = 0;
};
TMonthNames NamesOf(const std::shared_ptr<const TUserDays>& file, int year, int month) {
    TMonthNames names{DaysOf(file, year, month)};
    // A month without the law's holidays: the file adds its days straight to it, so the names
    // counted below are the file's alone.
    TMonthDays days;
    days.Start(year, month, DaysInMonth(year, month), 1);
    TGregorianRules dates;
    file->AddDays(days, dates);
    for (int day = 1; day <= days.Length(); ++day)
        names.Most = std::max(names.Most, days.NamedOn(day).size());
    return names;
}

// The text DaysOf gives for a month named from the 1st on: EveryDay(3, "x") is "1 x, 2 x, 3 x".
std::string EveryDay(int days, const char* name) {
    std::string text;
    for (int day = 1; day <= days; ++day)
        text += (day > 1 ? ", " : "") + std::to_string(day) + " " + name;
    return text;
}

// Rules whose occurrences overlap, or begin long before the months asked: each day is named once
// by an event, and an occurrence covers the days it lasts.
TEST(DaysFile, ICalendarOccurrencesNameEachDayOnceAnEvent) {
    struct Case {
        const char* Name;
        std::string Properties;
        int Year, Month;
        std::string Days;
    };
    // Two cases traced. Forty days from 1 January 2027 reach 9 February, so the first nine days
    // are covered by two occurrences and still named once. For the count of ten Mondays, 1
    // December 2026 is a Tuesday and does not count: the Mondays run from 7 December to 8
    // February, and ten days from the last one end on 17 February.
    const Case cases[] = {
        {"daily, lasting thousands of years",
         "DTSTART;VALUE=DATE:20000101\r\nDTEND;VALUE=DATE:99991231\r\nRRULE:FREQ=DAILY\r\n", 2027,
         2, EveryDay(28, "x")},
        {"monthly, lasting forty days",
         "DTSTART;VALUE=DATE:20000101\r\nDURATION:P40D\r\nRRULE:FREQ=MONTHLY\r\n", 2027, 2,
         EveryDay(28, "x")},
        {"yearly, lasting two years",
         "DTSTART;VALUE=DATE:20000105\r\nDTEND;VALUE=DATE:20020105\r\nRRULE:FREQ=YEARLY\r\n", 2027,
         2, EveryDay(28, "x")},
        {"weekly, lasting two days",
         "DTSTART;VALUE=DATE:20270101\r\nDTEND;VALUE=DATE:20270103\r\nRRULE:FREQ=WEEKLY\r\n", 2027,
         2, "5 x, 6 x, 12 x, 13 x, 19 x, 20 x, 26 x, 27 x"},
        {"a billion days from year 1",
         "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;COUNT=1000000000\r\n", 2027, 2,
         EveryDay(28, "x")},
        {"ten days from year 1",
         "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=DAILY;INTERVAL=10000;COUNT=10\r\n", 2027, 2,
         ""},
        {"the last of a count reaching into the month",
         "DTSTART;VALUE=DATE:20261201\r\nDURATION:P10D\r\nRRULE:FREQ=WEEKLY;COUNT=10;"
         "BYDAY=MO\r\n",
         2027, 2, EveryDay(17, "x")},
        {"weekdays from the first week of year 1",
         "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,FR\r\n", 2027, 2,
         "1 x, 5 x, 8 x, 12 x, 15 x, 19 x, 22 x, 26 x"},
        {"every other week from the first week of year 1",
         "DTSTART;VALUE=DATE:00010101\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=SU\r\n", 2027,
         2, "14 x, 28 x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto file = ICalendar(Event(c.Properties + "SUMMARY:x\r\n"));
        const TMonthNames names = NamesOf(file, c.Year, c.Month);
        EXPECT_EQ(names.Days, c.Days);
        // At most one and not exactly one, because a case may expect an empty month.
        EXPECT_LE(names.Most, 1U);
    }
}

// The years of iCalendar dates are those of the other days files: 1 to 9999.
TEST(DaysFile, ICalendarDatesOfEveryFourDigitYear) {
    // The weekly rule starts in 3001, past the year 2582 where rules by month or year are refused;
    // rules by week are not held to that limit.
    const auto file = ICalendar(Event("DTSTART;VALUE=DATE:50000105\r\nSUMMARY:a\r\n") +
                                Event("DTSTART;VALUE=DATE:99991231\r\nSUMMARY:b\r\n") +
                                Event("DTSTART;VALUE=DATE:30010101\r\nRRULE:FREQ=WEEKLY;"
                                      "UNTIL=99991231\r\nSUMMARY:c\r\n"));
    EXPECT_EQ(DaysOf(file, 5000, 1), "2 c, 5 a, 9 c, 16 c, 23 c, 30 c");
    // The last Thursday-to-Thursday style step is not needed here: 30 December is the rule's last
    // day, as seven days later is past UNTIL, and the 31st comes from the single event b.
    EXPECT_EQ(DaysOf(file, 9999, 12), "2 c, 9 c, 16 c, 23 c, 30 c, 31 b");
}

// A calendar program's export: empty properties, an occurrence moved to another day, one
// cancelled, an event cancelled.
TEST(DaysFile, ICalendarAsCalendarProgramsWriteIt) {
    // The rule gives the Mondays 1, 8, 15 and 22 February. The next two events share its UID and
    // name by RECURRENCE-ID the occurrence they replace: the 8th moves to the 10th and the 15th is
    // dropped. Event b is cancelled as a whole, and c has an empty name but keeps its day.
    const auto file = ICalendar(
        Event("UID:a\r\nDTSTART;VALUE=DATE:20270201\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
              "SUMMARY:m\r\nLOCATION:\r\nDESCRIPTION:\r\n") +
        Event("UID:a\r\nRECURRENCE-ID;VALUE=DATE:20270208\r\nDTSTART;VALUE=DATE:20270210\r\n"
              "SUMMARY:moved\r\n") +
        Event("UID:a\r\nRECURRENCE-ID;VALUE=DATE:20270215\r\nDTSTART;VALUE=DATE:20270215\r\n"
              "STATUS:CANCELLED\r\nSUMMARY:m\r\n") +
        Event("UID:b\r\nDTSTART;VALUE=DATE:20270203\r\nSTATUS:CANCELLED\r\nSUMMARY:gone\r\n") +
        Event("UID:c\r\nDTSTART;VALUE=DATE:20270204\r\nSUMMARY:\r\n"));
    // The days come in the order of the month, not of the events, so c on the 4th stands between
    // two days of a.
    EXPECT_EQ(DaysOf(file, 2027, 2), "1 m, 4 , 10 moved, 22 m");
}

} // namespace
