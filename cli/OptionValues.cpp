/*
 * Converts the text of an option's value and refuses what does not fit, with a message that names
 * the option and what is accepted. IntegerValue leaves the conversion to TryBytesToInt and works
 * out afterwards why a text failed; names of choices and file extensions are compared without
 * regard to ASCII case. ExportFileOption ties the file name check to an option's action, so it
 * runs during parsing. Every refusal is an ECommandLineError.
 */
#include "OptionValues.h"

#include "IntParse.h"
#include "Messages.h"

#include <string_view>

namespace {

// ASCII only and independent of the locale, so the bytes of other UTF-8 characters stay as they
// are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c, bool hex) {
    if (c >= '0' && c <= '9') return true;
    return hex && Lower(c) >= 'a' && Lower(c) <= 'f';
}

// Whether `text` is written as the window's conversion writes integers, whatever its size.
bool HasIntegerForm(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Looks at a position that may lie past the end, so the prefixes below need no length checks
    // of their own.
    const auto at = [&](std::size_t k, char c) { return k < text.size() && Lower(text[k]) == c; };
    bool hex = false;
    // A text has either a hexadecimal prefix or a sign, not both: "-0x5" fails at its x, which is
    // no decimal digit.
    if (at(i, '$') || at(i, 'x')) {
        hex = true;
        i += 1;
    } else if (at(i, '0') && at(i + 1, 'x')) {
        hex = true;
        i += 2;
    } else if (at(i, '+') || at(i, '-')) {
        i += 1;
    }
    // A prefix, a sign or blanks with no digit after them are not a number.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i], hex)) return false;
    return true;
}

// `shown` goes into the message as it is, so the callers quote the user's text first.
[[noreturn]] void OutOfRange(const std::string& option, const std::string& shown,
                             const std::string& accepted) {
    throw ECommandLineError(
        Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is out of range (accepted: %3)"),
                {option, shown, accepted}));
}

// Extensions of formats that no export writes, and of the ones that one does.
struct TFileFormat {
    const char* Extension;
    const char* Format;
};
// Several extensions share a format, and CheckExportName compares the format names exactly. An
// export must therefore pass its format spelled as here: with "Pdf" instead of "PDF" it would
// refuse its own .pdf files.
constexpr TFileFormat kFileFormats[] = {
    {"png", "PNG"},       {"pdf", "PDF"},       {"jpg", "JPEG"},       {"jpeg", "JPEG"},
    {"jpe", "JPEG"},      {"jfif", "JPEG"},     {"gif", "GIF"},        {"bmp", "BMP"},
    {"dib", "BMP"},       {"tif", "TIFF"},      {"tiff", "TIFF"},      {"webp", "WebP"},
    {"avif", "AVIF"},     {"heic", "HEIF"},     {"heif", "HEIF"},      {"jxl", "JPEG XL"},
    {"jp2", "JPEG 2000"}, {"j2k", "JPEG 2000"}, {"ico", "icon"},       {"cur", "cursor"},
    {"emf", "EMF"},       {"wmf", "WMF"},       {"svg", "SVG"},        {"svgz", "SVG"},
    {"pbm", "PBM"},       {"pgm", "PGM"},       {"ppm", "PPM"},        {"pnm", "PNM"},
    {"xpm", "XPM"},       {"xbm", "XBM"},       {"tga", "TGA"},        {"pcx", "PCX"},
    {"psd", "Photoshop"}, {"ps", "PostScript"}, {"eps", "PostScript"},
};

} // namespace

std::string RangeText(const TIntegerRange& range) {
    return std::to_string(range.first) + ".." + std::to_string(range.second);
}

void RefuseOutOfRange(const std::string& option, const std::string& text, std::int32_t value,
                      const std::string& accepted) {
    std::string shown = Quoted(text);
    // The converted number is added when the user wrote it another way: "$FF" is shown as '$FF'
    // (255), while "300" is shown as '300' alone.
    if (text != std::to_string(value)) shown += " (" + std::to_string(value) + ")";
    OutOfRange(option, shown, accepted);
}

std::int32_t IntegerValue(const std::string& option, const std::string& text,
                          const std::optional<TIntegerRange>& range, const std::string& accepted) {
    const std::optional<std::int32_t> value = TryBytesToInt(text);
    if (!value) {
        // The conversion gives no value both for a malformed text and for a number too large, so
        // the form decides the message: "99999999999" is out of range, "12a" is not an integer.
        if (HasIntegerForm(text)) OutOfRange(option, Quoted(text), accepted);
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is not an integer (accepted: %3)"),
                    {option, Quoted(text), accepted}));
    }
    // Both ends belong to the range: 1..144 takes 1 and 144.
    if (range && (*value < range->first || *value > range->second))
        RefuseOutOfRange(option, text, *value, accepted);
    return *value;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

void RefuseValue(const std::string& option, const std::string& text, const std::string& accepted) {
    throw ECommandLineError(
        Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is not accepted (accepted: %3)"),
                {option, Quoted(text), accepted}));
}

void CheckExportName(const std::string& option, const std::string& path, const char* format,
                     const char* extension) {
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means that the dot belongs to a directory, so "out.d/calendar"
    // has no extension and passes. So does "-", which has no dot.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return;
    const std::string given = path.substr(dot + 1);
    // Only a known extension of another format is refused; an unknown one, as in "plan.v2",
    // passes.
    for (const TFileFormat& other : kFileFormats)
        if (SameIgnoringCase(given, other.Extension) && std::string_view(other.Format) != format)
            throw ECommandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "%1: %2 names a %3 file, but %1 writes %4; give "
                                                 "the name the extension .%5"),
                {option, Quoted(path), other.Format, format, extension}));
}

TOption ExportFileOption(const std::string& name, const std::string& help,
                         std::optional<std::string>& file, const char* format,
                         const char* extension) {
    // The action keeps a reference to `file` and the bare pointers `format` and `extension`, so
    // all three must outlive the option. String literals do for the pointers. The initialisers
    // have to follow the order in which TOption declares its members.
    return {.Name = name,
            .Value = "FILE",
            .Kind = TValueKind::File,
            .Help = help,
            .Extensions = extension ? extension : "",
            .Apply = [&file, format, extension](TOptionArgs& args) {
                file = args.Value();
                if (format) CheckExportName(args.Name(), *file, format, extension);
            }};
}
