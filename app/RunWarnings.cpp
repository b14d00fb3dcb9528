#include "RunWarnings.h"

#include "CommandLineRequests.h"
#include "FontInUse.h"
#include "LayoutWarnings.h"
#include "Messages.h"

std::vector<std::string> RunWarnings(const TCommandLine& commandLine, const TCalendarX& calendar) {
    std::vector<std::string> warnings;

    if (const auto leftOut =
            MonthsLeftOutWarning(calendar.Plan().Settings(), calendar.Plan().Placed()))
        warnings.push_back(*leftOut);

    const TFont font = RequestedFont(commandLine.Font);
    if (!FamilyInstalled(font.Name()))
        warnings.push_back(
            Message(QT_TRANSLATE_NOOP("CommandLine", "font %1 is not installed; using %2"),
                    {Quoted(commandLine.Font.Family), FamilyInUse(font).toStdString()}));
    if (const QString missing = MissingCalendarCharacters(font); !missing.isEmpty())
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine", "font %1 has no %2; they are drawn in another font "
                                             "and may not line up with the days"),
            {Quoted(FamilyInUse(font).toStdString()), missing.toStdString()}));

    if (commandLine.Settings[cpCalendarOnly] == 0 && !commandLine.Underlay)
        warnings.push_back(Message(
            QT_TRANSLATE_NOOP("CommandLine",
                              "--no-calendar-only: there is no picture to draw over, so the pages "
                              "go on the blank %1 x %2 picture the calendar starts with"),
            {std::to_string(calendar.Picture().Width()),
             std::to_string(calendar.Picture().Height())}));
    return warnings;
}
