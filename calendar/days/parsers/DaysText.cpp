/*
 * Brings the text of a days file to Shift-JIS, cuts it into numbered lines and formats pieces of
 * it for messages. The encoding is settled for the text as a whole: UTF-8 if all of it decodes
 * without error, otherwise the bytes go through unchanged. Lines and trimmed text are views into
 * the caller's text and must not outlive it.
 */
#include "DaysText.h"

#include "ShiftJis.h"

#include <QString>
#include <QStringDecoder>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view WithoutMark(std::string_view bytes) {
    // substr stops at the end, so text shorter than three bytes simply does not match.
    return bytes.substr(0, 3) == kUtf8Mark ? bytes.substr(3) : bytes;
}

} // namespace

bool IsUtf8Text(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const std::string_view text = WithoutMark(bytes);
    // The decoder works when its result is taken.
    const QString decoded =
        decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

std::string DaysTextAsSjis(std::string_view bytes) {
    if (!IsUtf8Text(bytes)) return std::string(bytes);
    const std::string_view text = WithoutMark(bytes);
    return UnicodeToSjis(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void ForEachLine(std::string_view text,
                 const std::function<void(std::int32_t number, std::string_view line)>& line) {
    std::int32_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        line(++number, current);
        // The last line may lack its LF. Text that ends in LF yields no empty line after it:
        // "a\r\nb\n" gives 1 "a" and 2 "b".
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // For "  ab " the first is 2 and the last 3, so two characters are kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string LinePrefix(const std::string& file, std::int32_t line) {
    return file + ":" + std::to_string(line) + ": ";
}

std::string Shown(std::string_view sjis) {
    constexpr qsizetype kMostCharacters = 40;
    // Converted before it is cut, so that the cut cannot split a two-byte Shift-JIS character.
    QString text = SjisToUnicode(sjis);
    if (text.size() > kMostCharacters) text = text.left(kMostCharacters) + QStringLiteral("...");
    return "'" + text.toStdString() + "'";
}
