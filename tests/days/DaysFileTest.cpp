// Days files: the Cabinet Office's CSV (Shift-JIS or UTF-8), plain text and iCalendar, each from
// a small fixture, and every kind of input that is refused with one line naming file and line.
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

QString Fixture(const char* name) { return QStringLiteral(CALENDARX_TEST_DATA "/days/") + name; }

// The named days of a month from the file alone: "13 夏季休業 user, 14 ...".
std::string DaysOf(const std::shared_ptr<const TUserDays>& file, int year, int month) {
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {file}});
    std::string text;
    const TMonthDays days = calendar.MonthDays(year, month);
    for (const TNamedDay& day : days.NamedDays()) {
        if (day.Source != file.get()) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(day.Day) + " " +
                SjisToUnicode(day.Name).toStdString();
    }
    return text;
}

TEST(DaysFile, CabinetOfficeCsvInShiftJisAndUtf8) {
    const auto sjis = ReadDaysFile(Fixture("syukujitsu-sjis.csv"));
    EXPECT_EQ(sjis->Count(), 3U);
    EXPECT_EQ(DaysOf(sjis, 2027, 1), "1 元日, 11 成人の日");
    EXPECT_EQ(DaysOf(sjis, 2027, 12), "29 年末休業");
    EXPECT_EQ(DaysOf(sjis, 2028, 1), "");
    const auto utf8 = ReadDaysFile(Fixture("closed-utf8.csv"));
    EXPECT_EQ(DaysOf(utf8, 2027, 8), "13 夏季休業 \"前半\", 16 夏季休業");
    EXPECT_EQ(utf8->Name(), Fixture("closed-utf8.csv").toStdString());
}

TEST(DaysFile, PlainTextDaysAndDaysOfEveryYear) {
    const auto file = ReadDaysFile(Fixture("closed.txt"));
    EXPECT_EQ(DaysOf(file, 2027, 8), "13 夏季休業");
    EXPECT_EQ(DaysOf(file, 2027, 12), "30 , 31 年末休業");
    EXPECT_EQ(DaysOf(file, 1990, 5), "1 創立記念日");
    EXPECT_EQ(DaysOf(file, 2028, 2), "29 閏日");
    EXPECT_EQ(DaysOf(file, 2027, 2), "");
}

TEST(DaysFile, ICalendarAllDayEventsAndTheirRules) {
    const auto file = ReadDaysFile(Fixture("company.ics"));
    // DTEND is the day after the last; the event at a time of day is no day off.
    EXPECT_EQ(DaysOf(file, 2027, 8), "13 夏季休業, 14 夏季休業, 15 夏季休業, 16 夏季休業");
    // A yearly rule from 2020, but for its EXDATE.
    EXPECT_EQ(DaysOf(file, 2019, 5), "");
    EXPECT_EQ(DaysOf(file, 2020, 5), "1 創立記念日");
    EXPECT_EQ(DaysOf(file, 2027, 5), "");
    EXPECT_EQ(DaysOf(file, 2100, 5), "1 創立記念日");
    EXPECT_EQ(DaysOf(file, 9999, 5), "1 創立記念日");
    // Three weeks by COUNT, and an RDATE.
    EXPECT_EQ(DaysOf(file, 2027, 10), "6 棚卸し, 13 棚卸し, 20 棚卸し");
    EXPECT_EQ(DaysOf(file, 2027, 11), "3 棚卸し");
    EXPECT_EQ(DaysOf(file, 2028, 10), "");
}

TEST(DaysFile, UserDaysFollowTheHolidaysAndAreRed) {
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {ReadDaysFile(Fixture("syukujitsu-sjis.csv"))}});
    const TMonthDays& january = calendar.MonthDays(2027, 1);
    ASSERT_EQ(january.NamedOn(1).size(), 2U);
    EXPECT_EQ(january.NamedOn(1)[0].Kind, TDayKind::National);
    EXPECT_EQ(january.NamedOn(1)[1].Kind, TDayKind::User);
    EXPECT_EQ(january.Kind(1), TDayKind::National);
    const TMonthDays& december = calendar.MonthDays(2027, 12);
    EXPECT_EQ(december.Kind(29), TDayKind::User);
    EXPECT_TRUE(december.IsRedHoliday(29));
}

// Every month asked is a value of its own: one held while later months are asked, through the
// calendar or the day book, the layout or the red passes, stays the month it was.
TEST(DaysFile, AMonthHeldStaysItselfWhileOthersAreAsked) {
    TestCalendar calendar;
    calendar.SetDaySettings({THolidayLaw::BuiltIn, {ReadDaysFile(Fixture("syukujitsu-sjis.csv"))}});
    calendar.SetHolidayRed(true);
    const TMonthDays& january = calendar.MonthDays(2027, 1);
    const TMonthDays& december = calendar.Days().Month(2027, 12, true);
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
    EXPECT_TRUE(june.NamedDays().empty());
}

TEST(DaysFile, RefusedInput) {
    struct Case {
        const char* Name;
        std::string Bytes;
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
        {"a.ics", "BEGIN:VCALENDAR\nNOT A PROPERTY\nEND:VCALENDAR\n",
         "a.ics: libical cannot read it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes);
        try {
            ParseDaysFile(c.Name, c.Bytes, ReadICalendarDays);
            ADD_FAILURE() << "accepted";
        } catch (const EDaysFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
        }
    }
}

TEST(DaysFile, UnreadableAndTooLargeFiles) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.csv"));
    EXPECT_THROW(
        {
            try {
                ReadDaysFile(missing);
            } catch (const EDaysFileError& e) {
                EXPECT_EQ(
                    std::string(e.what()).rfind(missing.toStdString() + ": cannot be read", 0), 0U)
                    << e.what();
                throw;
            }
        },
        EDaysFileError);
    EXPECT_THROW(ReadDaysFile(dir.path()), EDaysFileError);

    const QString large = dir.filePath(QStringLiteral("large.txt"));
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray line("2027-01-01 x\n");
    for (std::int64_t written = 0; written <= kMaxDaysFileBytes; written += line.size())
        file.write(line);
    file.close();
    try {
        ReadDaysFile(large);
        ADD_FAILURE() << "accepted";
    } catch (const EDaysFileError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than the 4 MB"), std::string::npos);
    }
}

} // namespace
