#include "TextExport.h"

#include "AlmanacListing.h"
#include "AlmanacNotes.h"
#include "Clamp.h"
#include "DaySettingsOf.h"
#include "HolidayListing.h"
#include "LayoutPictures.h"
#include "LayoutWarnings.h"
#include "OutputFiles.h"
#include "ProgramOutput.h"
#include "SheetTextExport.h"

#include "CalendarConstants.h"
#include "DateRules.h"
#include "DayBook.h"
#include "DaySettings.h"
#include "DaysFile.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"
#include "SheetText.h"
#include "StringList.h"
#include "TextConversions.h"
#include "UserDays.h"

#include <algorithm>
#include <exception>

namespace {

// No font draws a space wider than twice its character height or a line taller than three
// times it: cells this large bound the pictures from above.
constexpr std::int32_t kMostCellWidthPerPixel = 2;
constexpr std::int32_t kMostCellHeightPerPixel = 3;

// The pictures a redraw allocates (LayoutPictures.h), for the largest cells a font of this size
// can have; the sheet counted whether it is drawn alone or not, a bound from above.
bool PicturesSurelyFit(const TLayoutSettings& layout, std::int32_t fontPixels) {
    const TSize cell = {Clamp32(std::int64_t{fontPixels} * kMostCellWidthPerPixel),
                        Clamp32(std::int64_t{fontPixels} * kMostCellHeightPerPixel)};
    TLayoutSettings alone = layout;
    alone.CalendarOnly = true;
    // The pixel sums saturate: a layout past 32 bits does not fit.
    const std::vector<TPictureExtent> pictures = LayoutPictures(alone, SheetMetrics(alone, cell));
    return std::all_of(pictures.begin(), pictures.end(), PictureFits);
}

// Without a reader of its own, an iCalendar file goes to the Qt part before it is parsed.
void ICalendarInQtPart(std::string_view, const std::string&, TUserDays&) { throw EQtPartRuns(); }

// As the Qt part's LoadDaySettings (HolidayOptions.h) reads them, from the contents read once.
// The file's name, as Qt decodes it, is the bytes given when they are UTF-8.
TDaySettings LoadDaySettings(const THolidayRequest& request, TICalendarReader readICalendar) {
    return DaySettingsOf(request, [readICalendar](const std::string& path,
                                                  const TDaysFileContents& contents) {
        if (!IsWholeUtf8(path)) throw EQtPartRuns();
        return DaysFileOf(path, contents, readICalendar ? readICalendar : ICalendarInQtPart);
    });
}

// The days of each month with their almanac where the notes show any of it.
TMonthDaysOf NotedMonthDays(const TMonthDaysOf& monthDays, const TNoteFields& fields) {
    if (!fields.NeedsAlmanac()) return monthDays;
    return [monthDays](std::int32_t year, std::int32_t month) {
        TMonthDays days = monthDays(year, month);
        AddAlmanacNotes(days);
        return days;
    };
}

} // namespace

TLayoutSettings CalculatedLayout(const TPropertyValues& settings) {
    TLayoutSettings layout;
    layout.StartYear = settings[cpStartYear];
    layout.StartMonth = settings[cpStartMonth];
    layout.StartPoint = settings[cpStartPoint];
    layout.RowB = settings[cpRowB];
    layout.ColB = settings[cpColB];
    layout.RowC = settings[cpRowC];
    layout.ColC = settings[cpColC];
    layout.Count = settings[cpCount];
    layout.DayH = settings[cpDayH];
    layout.DayW = settings[cpDayW];
    layout.GapH = settings[cpGapH];
    layout.GapW = settings[cpGapW];
    layout.CalendarLeft = kCalendarMargin;
    layout.CalendarTop = kCalendarMargin;
    layout.CalendarOnly = settings[cpCalendarOnly] != 0;
    layout.Lines = settings[cpLines] != 0;
    layout.SundayRed = settings[cpSundayRed] != 0;
    layout.HolidayRed = settings[cpHolidayRed] != 0;
    layout.AutoSM = settings[cpAutoSM] != 0;
    return layout;
}

bool RunsWithoutQt(const TCommandLine& commandLine) {
    // The almanac needs nothing of the platform and is written alone.
    if (commandLine.ListAlmanac) return true;
    const bool drawingAsked = commandLine.PngFile || commandLine.Info ||
                              commandLine.Print.PdfFile || commandLine.Print.SvgFile;
    const bool textAlone = commandLine.TextFile && !commandLine.Holidays.List;
    const bool listAlone = !commandLine.TextFile && commandLine.Holidays.List;
    const bool platformAsked = commandLine.FontGiven || commandLine.Underlay ||
                               commandLine.Settings[cpCalendarOnly] == 0 || commandLine.Verbose;
    return (textAlone || listAlone) && !drawingAsked && !platformAsked &&
           PicturesSurelyFit(CalculatedLayout(commandLine.Settings), commandLine.Font.Pixels);
}

std::optional<int> RunWithoutQt(const TCommandLine& commandLine, TByteSink& out,
                                std::ostream& err, TICalendarReader readICalendar) {
    if (commandLine.ListAlmanac) {
        const TSheetPlan plan(CalculatedLayout(commandLine.Settings),
                              TSheetPlan::LaidOutCount(CalculatedLayout(commandLine.Settings)));
        const TListedMonths months = ListedMonths(commandLine, plan);
        const std::string text = commandLine.Holidays.Json
                                     ? AlmanacListJson(months)
                                     : AlmanacListText(months, commandLine.TextEncoding);
        try {
            WriteOutputs({{"-", text, {}}}, out);
        } catch (const std::exception& e) {
            ReportError(err, e.what());
            return kExitFailure;
        }
        return kExitOk;
    }
    // Everything is made before anything is said, so that the Qt part can still take over.
    TGregorianRules dates;
    TDayBook days(dates);
    TLayoutSettings layout = CalculatedLayout(commandLine.Settings);
    layout.Style = commandLine.Style;
    const TSheetPlan plan(layout, TSheetPlan::LaidOutCount(layout));
    // The sheet text goes to its file, the holiday list to standard output.
    const std::string path = commandLine.TextFile.value_or("-");
    std::string text;
    try {
        // The Qt part names the file as Qt decodes its name, which keeps the bytes of UTF-8.
        if (!IsWholeUtf8(path)) return std::nullopt;
        // Days files that cannot be used are the command line's fault, as in the Qt part.
        try {
            days.SetSettings(LoadDaySettings(commandLine.Holidays, readICalendar));
        } catch (const EDaysFileError& e) {
            ReportError(err, e.what());
            return kExitUsage;
        }
        // The day model is asked only for the list and the names of notes.
        if (commandLine.Holidays.List || layout.Style.Notes) {
            TStringList rules, equinoxes;
            rules.SetText(DefaultHolidays);
            equinoxes.SetText(DefaultEquinoxes);
            days.SetBuiltInRules(rules, equinoxes);
        }
        const TMonthDaysOf monthDays = MonthDaysOf(days, layout.AutoSM);
        if (commandLine.Holidays.List) {
            text = commandLine.Holidays.Json
                       ? HolidayListJson(ListedMonths(commandLine, plan), monthDays)
                       : HolidayListText(ListedMonths(commandLine, plan), monthDays,
                                         commandLine.TextEncoding);
        } else {
            TStringList sheet, page, month;
            // Notes write the names of the days into their cells.
            BuildSheetText(plan, dates, sheet, page, month, nullptr,
                           layout.Style.Notes ? NotedMonthDays(monthDays, layout.Style.Notes)
                                              : TMonthDaysOf{});
            text = commandLine.TextEncoding == TTextEncoding::Cp932 ? SheetTextCp932(sheet)
                                                                    : SheetTextUtf8(sheet);
        }
    } catch (const EQtPartRuns&) {
        return std::nullopt;
    }
    if (const auto leftOut = MonthsLeftOutWarning(layout, plan.Placed()))
        ReportError(err, *leftOut);
    try {
        WriteOutputs({{path, text, {}}}, out);
    } catch (const std::exception& e) {
        ReportError(err, e.what());
        return kExitFailure;
    }
    return kExitOk;
}
