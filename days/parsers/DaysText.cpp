#include "DaysText.h"

#include "Messages.h"
#include "TextConversions.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view bytes) {
    return bytes.substr(0, 3) == kUtf8Mark ? bytes.substr(3) : bytes;
}

} // namespace

bool IsDaysFileDate(const TCivilDate& date) {
    return date.Year >= kFirstDaysFileYear && date.Year <= kLastDaysFileYear && IsValidDate(date);
}

bool IsUtf8Text(std::string_view bytes) {
    if (bytes.substr(0, 3) == kUtf8Mark) return IsUtf8(WithoutMark(bytes));
    // Bytes beyond ASCII all of A1 to DF are half-width katakana in Shift-JIS ("ﾊｲ" is CA B2),
    // which UTF-8 reads as pairs of Latin, Greek, Cyrillic ... letters: a Japanese editor reads
    // them as Shift-JIS, and so does the program.
    const bool halfWidthKana = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF);
    });
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return (ascii || !halfWidthKana) && IsUtf8(bytes);
}

std::string DaysTextAsSjis(std::string_view bytes) {
    if (!IsUtf8Text(bytes)) return std::string(bytes);
    const std::string_view text = WithoutMark(bytes);
    return Utf8ToSjis(text);
}

bool IsICalendarText(std::string_view bytes) {
    bytes = WithoutMark(bytes);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    constexpr std::string_view kBegin = "BEGIN:VCALENDAR";
    return EqualIgnoringCase(bytes.substr(first, kBegin.size()), kBegin);
}

void ForEachLine(std::string_view text,
                 const std::function<void(std::int32_t number, std::string_view line)>& line) {
    // A line ends in CR LF, LF or CR alone (as older Mac editors end them).
    std::int32_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        line(++number, text.substr(0, end));
        if (end == std::string_view::npos) break;
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::string Where(const std::string& file, std::int32_t line) {
    return Printable(file) + ":" + std::to_string(line);
}

std::string Shown(std::string_view sjis) {
    // Code page 932 has characters of the Basic Multilingual Plane only, one UTF-16 unit each.
    constexpr std::size_t kMostCharacters = 40;
    std::string text = SjisToUtf8(sjis);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == kMostCharacters) {
            text = text.substr(0, i) + "...";
            break;
        }
    }
    return Quoted(text);
}
