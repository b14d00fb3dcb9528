/*
 * Turns the texts given to options into checked values and words the refusals, which leave as
 * ECommandLineError. An integer is converted first and then held against its range, and a failed
 * conversion is examined again to choose the right message. Export names are checked by extension
 * against a table of formats, and ExportFileOption builds that check into an option.
 */
#include "OptionValues.h"

#include "IntConv.h"
#include "Messages.h"

#include <string_view>

namespace {

// Only ASCII digits count; digits of other scripts are refused.
bool IsDigit(QChar c, bool hex) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return hex && ((c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                   (c >= QLatin1Char('A') && c <= QLatin1Char('F')));
}

// Whether `text` is written as the window's conversion writes integers, whatever its size.
bool HasIntegerForm(const QString& text) {
    // Leading blanks are skipped, but a trailing one fails the digit loop below.
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // Answers false past the end, so looking one character ahead needs no check of its own.
    // Letters match in either case.
    const auto at = [&](qsizetype k, char c) {
        return k < text.size() && text[k].toLower() == QLatin1Char(c);
    };
    bool hex = false;
    // "$1F", "x1F" and "0x1F" are all hexadecimal. A sign is an alternative to these prefixes, so
    // "-$1F" has no integer form.
    if (at(i, '$') || at(i, 'x')) {
        hex = true;
        i += 1;
    } else if (at(i, '0') && at(i + 1, 'x')) {
        hex = true;
        i += 2;
    } else if (at(i, '+') || at(i, '-')) {
        i += 1;
    }
    // Nothing left means an empty text or a bare prefix such as "0x" or "+", which is no integer.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i], hex)) return false;
    return true;
}

[[noreturn]] void OutOfRange(const QString& option, const QString& shown,
                             const std::string& accepted) {
    throw ECommandLineError(
        Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is out of range (accepted: %3)"),
                {option, shown, QString::fromStdString(accepted)}));
}

// Extensions of formats that no export writes, and of the ones that one does.
struct TFileFormat {
    const char* Extension;
    const char* Format;
};
// Several extensions may share a format, as jpg and jpeg do. The format is both shown to the user
// and compared exactly with the one an export passes, so the spellings must agree.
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

// Both ends belong to the range: 1 and 144 give "1..144".
std::string RangeText(const TIntegerRange& range) {
    return std::to_string(range.first) + ".." + std::to_string(range.second);
}

void RefuseOutOfRange(const QString& option, const QString& text, std::int32_t value,
                      const std::string& accepted) {
    QString shown = Quoted(text);
    // The number is added when the text is not its plain decimal form: "0200" with the value 200
    // is shown as '0200' (200), while "200" is shown without it.
    if (text != QString::number(value)) shown += QStringLiteral(" (%1)").arg(value);
    OutOfRange(option, shown, accepted);
}

std::int32_t IntegerValue(const QString& option, const QString& text,
                          const std::optional<TIntegerRange>& range, const std::string& accepted) {
    const std::optional<std::int32_t> value = TryStrToInt(text);
    if (!value) {
        // The conversion gives nothing both for a malformed text and for a number too large for 32
        // bits. "99999999999" has the form of an integer and is reported as out of range, "12a" as
        // not an integer.
        if (HasIntegerForm(text)) OutOfRange(option, Quoted(text), accepted);
        throw ECommandLineError(
            Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is not an integer (accepted: %3)"),
                    {option, Quoted(text), QString::fromStdString(accepted)}));
    }
    // Both bounds are accepted; without a range every converted value passes.
    if (range && (*value < range->first || *value > range->second))
        RefuseOutOfRange(option, text, *value, accepted);
    return *value;
}

void RefuseValue(const QString& option, const QString& text, const std::string& accepted) {
    throw ECommandLineError(
        Message(QT_TRANSLATE_NOOP("CommandLine", "%1: %2 is not accepted (accepted: %3)"),
                {option, Quoted(text), QString::fromStdString(accepted)}));
}

// Refuses only a name whose extension belongs to another known format. For a PNG export
// "sheet.jpg" is refused, while "sheet.PNG", "sheet" and "sheet.xyz" pass.
void CheckExportName(const QString& option, const QString& path, const char* format,
                     const char* extension) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot with a slash after it belongs to a directory, so "out.d/sheet" has no extension.
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0) return;
    const QString given = path.mid(dot + 1);
    for (const TFileFormat& other : kFileFormats)
        if (given.compare(QLatin1String(other.Extension), Qt::CaseInsensitive) == 0 &&
            std::string_view(other.Format) != format)
            throw ECommandLineError(Message(
                QT_TRANSLATE_NOOP("CommandLine", "%1: %2 names a %3 file, but %1 writes %4; give "
                                                 "the name the extension .%5"),
                {option, Quoted(path), QString::fromLatin1(other.Format),
                 QString::fromLatin1(format), QString::fromLatin1(extension)}));
}

// The option keeps a reference to `file` and the bare pointers `format` and `extension`, so all of
// them must outlive it. A null format switches the name check off; a null extension leaves
// Extensions empty.
TOption ExportFileOption(const std::string& name, const std::string& help,
                         std::optional<QString>& file, const char* format, const char* extension) {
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
