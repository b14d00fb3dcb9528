#include "RunWarnings.h"

#include "FontInUse.h"
#include "Messages.h"

#include <QtGlobal>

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

std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TCalendarX& calendar) {
    std::vector<std::string> warnings;

    const std::int32_t dropped = calendar.Count() - calendar.Plan().Placed();
    if (dropped > 0) {
        const std::int64_t pages = std::int64_t{calendar.RowC()} * calendar.ColC();
        const QString start = calendar.StartPoint() == 1
                                  ? QString()
                                  : QString::fromStdString(Message(
                                        QT_TRANSLATE_NOOP("CommandLine", " starting at place %1"),
                                        {QString::number(calendar.StartPoint())}));
        const int kind = calendar.Count() == 1 ? 0 : dropped == 1 ? 1 : 2;
        warnings.push_back(Message(kMonthsLeftOut[kind][pages == 1 ? 0 : 1],
                                   {QString::number(dropped), QString::number(calendar.Count()),
                                    QString::number(pages), QString::number(calendar.RowB()),
                                    QString::number(calendar.ColB()), start}));
    }

    const QString& family = commandLine.Font.Name();
    if (!FamilyInstalled(family))
        warnings.push_back(
            Message(QT_TRANSLATE_NOOP("CommandLine", "font %1 is not installed; using %2"),
                    {Quoted(family), FamilyInUse(commandLine.Font)}));
    if (const QString missing = MissingCalendarCharacters(commandLine.Font); !missing.isEmpty())
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine", "font %1 has no %2; they are drawn in another font "
                                             "and may not line up with the days"),
            {Quoted(FamilyInUse(commandLine.Font)), missing}));

    if (commandLine.Settings[cpCalendarOnly] == 0 && !commandLine.Underlay)
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--no-calendar-only: there is no picture to draw over, so the pages "
                              "go on the blank %1 x %2 picture the calendar starts with"),
            {QString::number(calendar.Picture().Width()),
             QString::number(calendar.Picture().Height())}));
    return warnings;
}
