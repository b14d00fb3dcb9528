/*
 * Joins the modules' option groups, and the information options defined here, into one table.
 * Every group gets the same TCommandLineParse and may keep references into it, so that object must
 * outlive the table.
 */
#include "CommandLineOptions.h"

#include "Messages.h"

namespace {

TOptionGroup InformationOptions(TCommandLineParse& parse) {
    TCommandLine& result = parse.Result;
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Information"))};
    // Once Help or Version is set, ParseCommandLine returns before it applies operands or checks
    // combinations.
    group.Options.push_back(
        {.Name = "--help",
         .Short = "-h",
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")),
         .Apply = [&result](TOptionArgs&) { result.Help = true; },
         .EndsParsing = true});
    group.Options.push_back(
        {.Name = "--version",
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")),
         .Apply = [&result](TOptionArgs&) { result.Version = true; },
         .EndsParsing = true});
    return group;
}

} // namespace

TOptionTable CommandLineOptions(TCommandLineParse& parse) {
    // A new group has to be listed here to take part in parsing.
    return {LayoutOptions(parse),      SwitchOptions(parse),      FontOptions(parse),
            PictureOptions(parse),     OutputOptionGroup(parse),  PrintOptionGroup(parse),
            HolidayOptionGroup(parse), AlmanacOptionGroup(parse), StyleOptionGroup(parse),
            DesignOptionGroup(parse),
            InformationOptions(parse)};
}
