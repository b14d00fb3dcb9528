// The options of the window's settings (its edits and check boxes) and of its font.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"

#include "WindowsFontNames.h"

namespace {

// For --help and for the messages: what a setting accepts with the others as given.
std::string AcceptedText(TCalendarProperty property, const TPropertyValues& values) {
    // The start point's upper limit is the product of two other settings, so the text gives it as
    // a formula; with 3 rows and 4 columns it stands for 12.
    if (PropertyRules[property].Range == TRangeKind::StartPoint)
        return std::to_string(PropertyRules[property].Min) + "..(--row-b x --col-b)";
    if (const auto range = AcceptedRange(property, values)) return RangeText(*range);
    // A property without a range of its own takes whatever fits in 32 bits.
    return RangeText({INT32_MIN, INT32_MAX});
}

std::string OnOff(bool on) {
    return on ? Message(QT_TRANSLATE_NOOP("CommandLine", "on"))
              : Message(QT_TRANSLATE_NOOP("CommandLine", "off"));
}

// Makes the option of one numeric setting. The texts for --help are made now, while values are
// checked in Apply against the settings read so far. The option keeps a reference to parse, which
// must therefore outlive it, but a copy of the property.
TOption NumberOption(TCommandLineParse& parse, const TWindowSetting& setting) {
    const TCalendarProperty property = setting.Property;
    // The range shown in --help is worked out from the defaults, whatever parse holds; a refused
    // value is shown the range for the settings at that moment.
    const TCommandLine defaults = DefaultCommandLine();
    TOption option{.Name = "--" + std::string(setting.Option),
                   .Value = "N",
                   .Kind = TValueKind::Integer,
                   .Help = Message(setting.Help.data()),
                   .Accepted = AcceptedText(property, defaults.Settings),
                   .Default = std::string(setting.InitialText)};
    if (PropertyRules[property].Range == TRangeKind::Any)
        option.Accepted = Message(QT_TRANSLATE_NOOP("CommandLine", "any 32-bit integer"));
    // The start year has two defaults, the current year and the window's own, and %1 becomes the
    // latter.
    if (property == cpStartYear)
        option.Default = Message(QT_TRANSLATE_NOOP("CommandLine", "this year; the window %1"),
                                 {std::string(setting.InitialText)});
    option.Apply = [&parse, property](TOptionArgs& args) {
        TPropertyValues& values = parse.Result.Settings;
        const std::string text = args.Value();
        const std::string accepted = AcceptedText(property, values);
        if (property == cpStartPoint) {
            // Checked once RowB and ColB are final.
            values[property] = IntegerValue(args.Name(), text, std::nullopt, accepted);
            // No range was passed above, so a start point beyond the sheet gets this far. The name
            // and the text as typed are kept for the later check.
            parse.StartPoint = {args.Name(), text};
            return;
        }
        // The range is worked out from the settings already applied, so an option further left on
        // the command line can change what this one accepts.
        values[property] =
            IntegerValue(args.Name(), text, AcceptedRange(property, values), accepted);
    };
    return option;
}

TOption SwitchOption(TCommandLineParse& parse, const TWindowSetting& setting) {
    const TCalendarProperty property = setting.Property;
    return {.Name = "--" + std::string(setting.Option),
            .Negatable = true,
            .Help = Message(setting.Help.data()),
            .Default = OnOff(setting.InitiallyTicked),
            .Apply = [&parse, property](TOptionArgs& args) {
                // Switches share the settings array with the numbers, as 1 or 0; CalculatedLayout
                // reads them back with != 0.
                parse.Result.Settings[property] = args.Negated() ? 0 : 1;
            }};
}

} // namespace

TOptionGroup LayoutOptions(TCommandLineParse& parse) {
    TOptionGroup group{
        .Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Layout")),
        .Note = Message(QT_TRANSLATE_NOOP(
            "CommandLine", "N: decimal, or hexadecimal after $, x or 0x. Months beyond the places "
                           "of the sheet are left out, with a warning."))};
    // IsSwitch splits the one table WindowSettings between this group and SwitchOptions, so a
    // setting lands in exactly one of them, in the table's order.
    for (const TWindowSetting& setting : WindowSettings)
        if (!setting.IsSwitch()) group.Options.push_back(NumberOption(parse, setting));
    return group;
}

TOptionGroup SwitchOptions(TCommandLineParse& parse) {
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Switches"))};
    for (const TWindowSetting& setting : WindowSettings)
        if (setting.IsSwitch()) group.Options.push_back(SwitchOption(parse, setting));
    return group;
}

TOptionGroup FontOptions(TCommandLineParse& parse) {
    // Refers into parse.Result, not to a local, so the Apply functions below can use it after this
    // function returns, as long as parse lives. The local pixels is copied into its function for
    // the same reason.
    TFontRequest& font = parse.Result.Font;
    const TFontRequest defaults;
    const TIntegerRange pixels{kMinFontPixels, kMaxFontPixels};
    std::vector<std::string> windowsNames;
    windowsNames.reserve(std::size(kWindowsFontNames));
    for (const TWindowsFontName& name : kWindowsFontNames)
        windowsNames.emplace_back(name.Windows);
    TOptionGroup group{
        .Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Font (of the text and the picture)")),
        .Note = Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "MS Gothic, MS Mincho and the other Windows Japanese fonts stand for the IPA fonts; "
            "a family that is not installed is replaced, with a warning. Pick a fixed-pitch font "
            "for a clean grid."))};
    group.Options.push_back({.Name = "--font",
                             .Value = "FAMILY",
                             .Kind = TValueKind::Family,
                             .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "font family")),
                             .Default = defaults.Family,
                             .Choices = windowsNames,
                             .Apply = [&parse](TOptionArgs& args) {
                                 parse.Result.Font.Family = args.Value();
                                 // RunsWithoutQt looks at this flag: naming a family, even the
                                 // default one, sends the run to the Qt part, whereas --font-size
                                 // and --bold do not set it.
                                 parse.Result.FontGiven = true;
                             }});
    group.Options.push_back(
        {.Name = "--font-size",
         .Value = "PIXELS",
         .Kind = TValueKind::Integer,
         .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "character height in pixels")),
         .Accepted = RangeText(pixels),
         .Default = std::to_string(defaults.Pixels),
         .Apply = [&font, pixels](TOptionArgs& args) {
             font.Pixels = IntegerValue(args.Name(), args.Value(), pixels, RangeText(pixels));
         }});
    group.Options.push_back({.Name = "--bold",
                             .Negatable = true,
                             .Help = Message(QT_TRANSLATE_NOOP("CommandLine", "bold")),
                             .Default = OnOff(false),
                             .Apply = [&font](TOptionArgs& args) { font.Bold = !args.Negated(); }});
    return group;
}
