#include "TextExport.h"

#include "LayoutWarnings.h"
#include "PictureLimit.h"
#include "ProgramOutput.h"
#include "SheetTextExport.h"

#include "DateRules.h"
#include "SheetMetrics.h"
#include "SheetPlan.h"
#include "SheetText.h"

#include <exception>

namespace {

// No font draws a space wider than twice its character height or a line taller than three
// times it: cells this large bound the pictures from above.
constexpr std::int32_t kMostCellWidthPerPixel = 2;
constexpr std::int32_t kMostCellHeightPerPixel = 3;

bool Fits(std::int64_t width, std::int64_t height) {
    return width <= INT32_MAX && height <= INT32_MAX && width * height <= kMaxBitmapPixels;
}

// The pictures a redraw allocates (a month with its grid's last lines, a page, the sheet), for
// the largest cells a font of this size can have.
bool PicturesSurelyFit(const TLayoutSettings& layout, std::int32_t fontPixels) {
    const TSheetMetrics m = CharacterMetrics(layout);
    const std::int64_t cellWidth = std::int64_t{fontPixels} * kMostCellWidthPerPixel;
    const std::int64_t cellHeight = std::int64_t{fontPixels} * kMostCellHeightPerPixel;
    return Fits(m.MonthCols * cellWidth + 1, m.MonthRows * cellHeight + 1) &&
           Fits(m.PageCols * cellWidth, m.PageRows * cellHeight) &&
           Fits(layout.CalendarLeft + m.SheetCols * cellWidth,
                layout.CalendarTop + m.SheetRows * cellHeight);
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

bool TextExportAlone(const TCommandLine& commandLine) {
    const bool textAlone = commandLine.TextFile == "-" && !commandLine.PngFile &&
                           !commandLine.Info && !commandLine.Print.PdfFile &&
                           !commandLine.Print.SvgFile && !commandLine.Holidays.List;
    // Days files are read (and refused) by the Qt part, which also writes the names of notes.
    const bool platformAsked = commandLine.FontGiven || commandLine.Underlay ||
                               !commandLine.Holidays.DaysFiles.empty() ||
                               commandLine.Style.Notes ||
                               commandLine.Settings[cpCalendarOnly] == 0 || commandLine.Verbose;
    return textAlone && !platformAsked &&
           PicturesSurelyFit(CalculatedLayout(commandLine.Settings), commandLine.Font.Pixels);
}

int RunTextExport(const TCommandLine& commandLine, TByteSink& out, std::ostream& err) {
    TLayoutSettings layout = CalculatedLayout(commandLine.Settings);
    layout.Style = commandLine.Style;
    const TSheetPlan plan(layout, TSheetPlan::LaidOutCount(layout));
    TGregorianRules dates;
    TStringList sheet, page, month;
    BuildSheetText(plan, dates, sheet, page, month, nullptr);
    if (const auto leftOut = MonthsLeftOutWarning(layout, plan.Placed()))
        ReportError(err, *leftOut);
    return PrintText(out,
                     commandLine.TextEncoding == TTextEncoding::Cp932 ? SheetTextCp932(sheet)
                                                                      : SheetTextUtf8(sheet),
                     err);
}
