#include "TextExport.h"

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
#include "DaysText.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"
#include "SheetText.h"
#include "StringList.h"
#include "TextConversions.h"
#include "UserDays.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The Qt part's run, which the program hands the command line to.
class EQtPartRuns : public std::exception {};

// Never called: iCalendar files go to the Qt part before they are parsed.
void ICalendarInQtPart(std::string_view, const std::string&, TUserDays&) { throw EQtPartRuns(); }

// The bytes of a regular file, up to one past kMaxDaysFileBytes; EQtPartRuns for anything the
// Qt part's QFile reports (or reads) in its own way.
std::string DaysFileBytes(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw EQtPartRuns();
    std::string bytes;
    struct stat status {};
    bool failed = fstat(file, &status) != 0 || !S_ISREG(status.st_mode);
    while (!failed && bytes.size() <= static_cast<std::size_t>(kMaxDaysFileBytes)) {
        char buffer[65536];
        const std::size_t wanted =
            std::min(sizeof buffer, static_cast<std::size_t>(kMaxDaysFileBytes) + 1 - bytes.size());
        const ssize_t got = read(file, buffer, wanted);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed = true;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    if (failed) throw EQtPartRuns();
    return bytes;
}

// As the Qt part's LoadDaySettings (HolidayOptions.h) reads them. The file's name, as Qt
// decodes it, is the bytes given when they are UTF-8.
TDaySettings LoadDaySettings(const THolidayRequest& request) {
    return DaySettingsOf(request, [](const std::string& path) {
        if (!CLibraryIsUtf8(path)) throw EQtPartRuns();
        const std::string bytes = DaysFileBytes(path);
        CheckDaysFileSize(path, static_cast<std::int64_t>(bytes.size()));
        if (IsICalendarText(bytes)) throw EQtPartRuns();
        return ParseDaysFile(path, bytes, ICalendarInQtPart);
    });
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
                                std::ostream& err) {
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
        if (!CLibraryIsUtf8(path)) return std::nullopt;
        // Days files that cannot be used are the command line's fault, as in the Qt part.
        try {
            days.SetSettings(LoadDaySettings(commandLine.Holidays));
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
                       ? HolidayListJson(plan, monthDays)
                       : HolidayListText(plan, monthDays, commandLine.TextEncoding);
        } else {
            TStringList sheet, page, month;
            // Notes write the names of the days into their cells.
            BuildSheetText(plan, dates, sheet, page, month, nullptr,
                           layout.Style.Notes ? monthDays : TMonthDaysOf{});
            text = commandLine.TextEncoding == TTextEncoding::Cp932 ? SheetTextCp932(sheet)
                                                                    : SheetTextUtf8(sheet);
        }
    } catch (const EQtPartRuns&) {
        return std::nullopt;
    } catch (const EUnsureConversion&) {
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
