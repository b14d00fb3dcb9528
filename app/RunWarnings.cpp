/*
 * Compares what was drawn with what was asked for and collects a text for each difference: months
 * left out, a substituted font, months the picture cuts off, and no picture to draw over. The
 * checks are independent, so one run can give several warnings, in that order. The list is empty
 * when nothing differs.
 */
#include "RunWarnings.h"

#include "FontInUse.h"
#include "PictureCoverage.h"

#include <utility>

namespace {

std::string Plural(std::int64_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

} // namespace

std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TCalendarX& calendar) {
    std::vector<std::string> warnings;

    // With 12 months asked for and 9 placed on one page of 3 x 3, this is 3 and the line begins "3
    // of the 12 months do not fit in 1 page of 3 x 3".
    const std::int32_t dropped = calendar.Count() - calendar.Plan().Placed();
    if (dropped > 0) {
        // The page count is multiplied in 64 bits, so large sheet settings cannot overflow it.
        std::string line =
            std::to_string(dropped) + " of the " + Plural(calendar.Count(), "month") +
            (dropped == 1 ? " does" : " do") + " not fit in " +
            Plural(std::int64_t{calendar.RowC()} * calendar.ColC(), "page") + " of " +
            std::to_string(calendar.RowB()) + " x " + std::to_string(calendar.ColB());
        if (calendar.StartPoint() != 1)
            line += " starting at place " + std::to_string(calendar.StartPoint());
        line += "; add pages with --col-c or --row-c";
        warnings.push_back(line);
    }

    if (auto warning = FontWarning(commandLine.Font)) warnings.push_back(std::move(*warning));

    // Asked only for an underlay with no fit, because the remedy named is to choose one.
    if (commandLine.Underlay && commandLine.UnderlayFit == TUnderlayFit::None &&
        !calendar.CalendarOnly()) {
        std::string cut =
            CutOffWarning(PictureCoverage(calendar), "--underlay-fit cover scales it");
        if (!cut.empty()) warnings.push_back(std::move(cut));
    }

    if (commandLine.Settings[cpCalendarOnly] == 0 && !commandLine.Underlay)
        warnings.push_back("--no-calendar-only: there is no picture to draw over, so the pages "
                           "go on the blank " +
                           std::to_string(calendar.Picture().Width()) + " x " +
                           std::to_string(calendar.Picture().Height()) +
                           " picture the calendar starts with");
    return warnings;
}

std::optional<std::string> FontWarning(const TFont& font) {
    if (FamilyInstalled(font.Name())) return std::nullopt;
    return "font '" + font.Name().toStdString() + "' is not installed; using " +
           FamilyInUse(font).toStdString();
}
