// The program's option table, group by group, each option acting on the command line being
// parsed. A module with options of its own adds a group here.
#pragma once

#include "CommandLine.h"
#include "OptionTable.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

// The look's options as given: --style and the colours, which win over the style's.
struct TStyleParse {
    bool Japanese = false;
    std::array<std::optional<TColor>, kStyleColors.size()> Colors; // by TStyleColor
};

// A command line while it is parsed: what the options set, and what can be checked only once
// all of them are known.
struct TCommandLineParse {
    TCommandLine Result = DefaultCommandLine();
    // --start-point as given (option, text): its range needs the final RowB and ColB.
    std::optional<std::pair<std::string, std::string>> StartPoint;
    TStyleParse Style;
};

// Every group in the order --help shows them.
TOptionTable CommandLineOptions(TCommandLineParse& parse);

// The groups of the modules: the window's numbers and switches, the font, the picture to draw
// over, the exports, printing, holidays.
TOptionGroup LayoutOptions(TCommandLineParse& parse);
TOptionGroup SwitchOptions(TCommandLineParse& parse);
TOptionGroup FontOptions(TCommandLineParse& parse);
TOptionGroup PictureOptions(TCommandLineParse& parse);
TOptionGroup OutputOptionGroup(TCommandLineParse& parse);
TOptionGroup PrintOptionGroup(TCommandLineParse& parse);
TOptionGroup HolidayOptionGroup(TCommandLineParse& parse);
TOptionGroup StyleOptionGroup(TCommandLineParse& parse);
TOptionGroup AlmanacOptionGroup(TCommandLineParse& parse);
TOptionGroup DesignOptionGroup(TCommandLineParse& parse);

// The checks of the design options that need all of them: each only with --design and the
// designs it acts on, --design only with an export that draws; and the desk's paper when none
// is given. Raises ECommandLineError.
void FinishDesign(TCommandLineParse& parse, const std::set<std::string>& given);
// The checks of the holiday options that need all of them: --json only with a list.
// Raises ECommandLineError.
void CheckHolidayOptions(const TCommandLine& result);
// --years only with a list; --list-almanac with no other export. Raises ECommandLineError.
void CheckAlmanacOptions(const TCommandLine& result);
// Puts the given colours over --style's and refuses --notes without room and --today without
// a picture. Raises ECommandLineError.
void FinishStyle(TCommandLineParse& parse, const std::set<std::string>& given);
