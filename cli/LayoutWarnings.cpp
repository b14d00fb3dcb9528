#include "LayoutWarnings.h"

#include "Messages.h"

namespace {

// Whole sentences, so that each language words them its own way: by whether one month of one,
// one of several or several do not fit, and by one page or several. %6 is the place of the first
// month when it is not the first.
const char* const kMonthsLeftOut[3][2] = {
    {QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 month does not fit in %3 page of %4 x %5%6; add pages with "
                       "--col-c or --row-c"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 month does not fit in %3 pages of %4 x %5%6; add pages with "
                       "--col-c or --row-c")},
    {QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 months does not fit in %3 page of %4 x %5%6; add pages with "
                       "--col-c or --row-c"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 months does not fit in %3 pages of %4 x %5%6; add pages with "
                       "--col-c or --row-c")},
    {QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 months do not fit in %3 page of %4 x %5%6; add pages with "
                       "--col-c or --row-c"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "%1 of the %2 months do not fit in %3 pages of %4 x %5%6; add pages with "
                       "--col-c or --row-c")},
};

} // namespace

std::optional<std::string> MonthsLeftOutWarning(const TLayoutSettings& settings,
                                                std::int32_t placed) {
    const std::int32_t dropped = settings.Count - placed;
    if (dropped <= 0) return std::nullopt;
    const std::int64_t pages = std::int64_t{settings.RowC} * settings.ColC;
    const std::string start =
        settings.StartPoint == 1
            ? std::string()
            : Message(QT_TRANSLATE_NOOP("CommandLine", " starting at place %1"),
                      {std::to_string(settings.StartPoint)});
    const int kind = settings.Count == 1 ? 0 : dropped == 1 ? 1 : 2;
    return Message(kMonthsLeftOut[kind][pages == 1 ? 0 : 1],
                   {std::to_string(dropped), std::to_string(settings.Count), std::to_string(pages),
                    std::to_string(settings.RowB), std::to_string(settings.ColB), start});
}
