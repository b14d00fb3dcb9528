// The options of the picture to draw over and of the exports.
#include "CommandLineOptions.h"

#include "Messages.h"
#include "OptionValues.h"
#include "PictureFormats.h"

namespace {

// Spellings of the two encodings. Shift-JIS is always code page 932 here.
const std::vector<TChoice<TTextEncoding>> kEncodings = {
    {"utf-8", TTextEncoding::Utf8},        {"utf8", TTextEncoding::Utf8},
    {"cp932", TTextEncoding::Cp932},       {"sjis", TTextEncoding::Cp932},
    {"shift_jis", TTextEncoding::Cp932},   {"shift-jis", TTextEncoding::Cp932},
    {"windows-31j", TTextEncoding::Cp932},
};

// The spellings come from the name table of the enum, so a fit is added or renamed there.
// kEncodings is written out instead because several spellings share one value.
const std::vector<TChoice<TUnderlayFit>> kFits = ChoicesOf<TUnderlayFit>(kUnderlayFitNames);

// The picture formats as the completion offers them: "bmp|jpg|...".
std::string PictureExtensions() {
    // The bar goes in front of each extension except the first, which finds the string still
    // empty: bmp and then jpg gives "bmp", then "bmp|jpg", with no bar at either end.
    std::string extensions;
    for (const TPictureFormat& format : kPictureFormats)
        extensions += (extensions.empty() ? "" : "|") + std::string(format.Extension);
    return extensions;
}

} // namespace

// Building the group parses nothing: the actions hold `parse` by reference and run when
// ParseOptions meets their option, so `parse` must outlive the table. The documentation tool
// builds the same table over a parse that receives no arguments, so the texts here must not depend
// on parsed values.
TOptionGroup PictureOptions(TCommandLineParse& parse) {
    TOptionGroup group{.Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Picture"))};
    group.Options.push_back(
        {.Name = "--underlay",
         .Value = "FILE",
         .Kind = TValueKind::File,
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "a picture to draw the calendar over (bmp, jpg, jpeg, gif, emf, wmf, "
                            "ico); turns --calendar-only off; a picture file given alone is "
                            "taken as --underlay's")),
         .Extensions = PictureExtensions(),
         .Apply = [&parse](TOptionArgs& args) {
             // Value() raises when the file name is missing, before either field is touched.
             // Actions run in the order given, so the 0 replaces what an earlier option stored in
             // cpCalendarOnly.
             parse.Result.Underlay = args.Value();
             parse.Result.Settings[cpCalendarOnly] = 0;
         }});
    group.Options.push_back(ChoiceOption(
        "--underlay-fit", "FIT",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "none: the picture at its own size, pages beyond it cut off; cover: scaled to cover "
            "the sheet, centred; contain: scaled to fit inside the sheet, centred on white; cover "
            "and contain start from the picture as opened at every redraw, a JPEG upright by its "
            "EXIF orientation")),
        kFits, "none", parse.Result.UnderlayFit));
    return group;
}

TOptionGroup OutputOptionGroup(TCommandLineParse& parse) {
    // The lambdas capture this reference by reference, which binds them to parse.Result itself and
    // not to the local name; they stay valid after the return for as long as `parse` lives.
    TCommandLine& result = parse.Result;
    TOptionGroup group{
        .Title = Message(QT_TRANSLATE_NOOP("CommandLine", "Output (no display needed)")),
        .Note = Message(QT_TRANSLATE_NOOP(
            "CommandLine", "Files are replaced whole or not at all; no two exports may write to "
                           "one file."))};
    group.Options.push_back(ExportFileOption(
        "--text",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine", "write the sheet text, one line per sheet line; - for standard output")),
        result.TextFile));
    // Kept apart from the file name of --text, so the two may come in either order. The help of
    // --list-holidays refers to this encoding too.
    group.Options.push_back(ChoiceOption(
        "--text-encoding", "ENC",
        Message(QT_TRANSLATE_NOOP(
            "CommandLine", "of --text: utf-8 (lines end in LF) or cp932 (Shift-JIS, CR LF); also "
                           "utf8, sjis, shift_jis, shift-jis, windows-31j, in any case")),
        kEncodings, "utf-8", result.TextEncoding));
    group.Options.push_back(
        ExportFileOption("--png",
                         Message(QT_TRANSLATE_NOOP(
                             "CommandLine", "write the picture as PNG; - for standard output")),
                         result.PngFile, "PNG", "png"));
    // With no Value and no Negatable this is a plain switch: once given, no later argument of the
    // form --no-info takes it back.
    group.Options.push_back(
        {.Name = "--info",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "write as JSON on standard output: the months placed, the font "
                            "used, the layout figures and the picture size")),
         .Apply = [&result](TOptionArgs&) { result.Info = true; }});
    // Standard error keeps the timings out of an export sent to standard output with "-".
    group.Options.push_back(
        {.Name = "--verbose",
         .Help = Message(QT_TRANSLATE_NOOP(
             "CommandLine", "the time each stage of the run took, on standard error")),
         .Apply = [&result](TOptionArgs&) { result.Verbose = true; }});
    return group;
}
