/*
 * Gathers the warning lines of a run, reading both what the command line asked for and what the
 * layout became. Each check adds finished messages or nothing, so an empty vector means there is
 * nothing to tell, and the order of the checks is the order of the lines.
 */
#include "RunWarnings.h"

#include "CommandLineRequests.h"
#include "FontInUse.h"
#include "LayoutWarnings.h"
#include "Messages.h"
#include "PictureCoverage.h"

#include <utility>

std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TSheetLayout& layout) {
    std::vector<std::string> warnings;

    if (const auto leftOut = MonthsLeftOutWarning(layout.Settings(), layout.Plan.Placed()))
        warnings.push_back(*leftOut);

    for (std::string& warning : FontWarnings(commandLine.Font))
        warnings.push_back(std::move(warning));

    // Only a picture kept at its own size can be smaller than the sheet; cover and contain make
    // one of the sheet's size.
    if (commandLine.Underlay && commandLine.UnderlayFit == TUnderlayFit::None &&
        !layout.Settings().CalendarOnly) {
        std::string cut = CutOffWarning(PictureCoverage(layout), "--underlay-fit cover scales it");
        if (!cut.empty()) warnings.push_back(std::move(cut));
    }

    // Tests the setting as the command line holds it, while the check above asks the drawn layout.
    if (commandLine.Settings[cpCalendarOnly] == 0 && !commandLine.Underlay)
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--no-calendar-only: there is no picture to draw over, so the pages "
                              "go on the blank %1 x %2 picture the calendar starts with"),
            {std::to_string(layout.Picture.cx), std::to_string(layout.Picture.cy)}));
    return warnings;
}

std::vector<std::string> FontWarnings(const TFontRequest& request) {
    std::vector<std::string> warnings;
    const TFont font = RequestedFont(request);
    if (!FamilyInstalled(font.Name()))
        warnings.push_back(
            Message(QT_TRANSLATE_NOOP("CommandLine", "font %1 is not installed; using %2"),
                    {Quoted(request.Family), FamilyInUse(font).toStdString()}));
    // Independent of the check above, so one request can give both lines; this one names the
    // family in use, which may be the substitute.
    if (const QString missing = MissingCalendarCharacters(font); !missing.isEmpty())
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine", "font %1 has no %2; they are drawn in another font "
                                             "and may not line up with the days"),
            {Quoted(FamilyInUse(font).toStdString()), missing.toStdString()}));
    return warnings;
}
