// The text of a days file: Shift-JIS or UTF-8 (with or without a byte-order mark), as Shift-JIS
// lines numbered from 1.
#pragma once

#include "CivilDate.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The years of the dates that days files (and --today) write: four digits, from 1.
inline constexpr std::int32_t kFirstDaysFileYear = 1;
inline constexpr std::int32_t kLastDaysFileYear = 9999;

// Whether the date exists and has one of those years.
bool IsDaysFileDate(const TCivilDate& date);

// Whether the bytes are UTF-8 (after an optional byte-order mark); Shift-JIS text with any
// character beyond ASCII almost never is. Without the mark, text whose bytes beyond ASCII are
// all half-width katakana in Shift-JIS is Shift-JIS.
bool IsUtf8Text(std::string_view bytes);

// The text in Shift-JIS: UTF-8 converted (without its byte-order mark), anything else taken as
// it is. A character Shift-JIS lacks becomes "?".
std::string DaysTextAsSjis(std::string_view bytes);

// Whether the bytes begin (after blanks and a byte-order mark) with BEGIN:VCALENDAR.
bool IsICalendarText(std::string_view bytes);

// Calls `line` with each line's number and text, without its CR LF, LF or CR.
void ForEachLine(std::string_view text,
                 const std::function<void(std::int32_t number, std::string_view line)>& line);

// The text without spaces and tabs around it.
std::string_view Trimmed(std::string_view text);

// Whether the texts are equal but for the case of ASCII letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// "FILE:LINE" for messages, the file's name Printable (Messages.h).
std::string Where(const std::string& file, std::int32_t line);
// Shift-JIS text for a message: in UTF-8, cut after 40 characters, Quoted (Messages.h).
std::string Shown(std::string_view sjis);

// Numbers of `digits` digits each (a range: at least the first, at most the second), separated
// by `separator`, making up the whole text: "2027/1/1" as {2027, 1, 1}. Answers nothing for any
// other text.
struct TDigits {
    int Least;
    int Most;
};
template <std::size_t N>
bool ReadNumbers(std::string_view text, char separator, const TDigits (&digits)[N],
                 std::int32_t (&numbers)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != separator) return false;
            text.remove_prefix(1);
        }
        int count = 0;
        std::int32_t value = 0;
        while (count < digits[i].Most && !text.empty() && text.front() >= '0' &&
               text.front() <= '9') {
            value = value * 10 + (text.front() - '0');
            text.remove_prefix(1);
            ++count;
        }
        if (count < digits[i].Least) return false;
        numbers[i] = value;
    }
    return text.empty();
}
