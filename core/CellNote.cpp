#include "CellNote.h"

#include "MonthDays.h"
#include "TextConversions.h"

namespace {

// "…" in Shift-JIS.
constexpr std::string_view kEllipsis = "\x81\x63";

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The texts the fields give for the day, in order.
std::vector<std::string_view> NoteTexts(const TMonthDays& days, std::int32_t day,
                                        const TNoteFields& fields) {
    std::vector<std::string_view> texts;
    const TDayAlmanac* almanac = days.Almanac(day);
    for (const TNoteField field : fields.Fields) {
        if (field == TNoteField::Holiday) {
            for (const TNamedDay& named : days.NamedOn(day))
                texts.push_back(named.Name);
            continue;
        }
        if (!almanac) continue;
        switch (field) {
        case TNoteField::Rokuyo:
            texts.emplace_back(almanac->Rokuyo);
            break;
        case TNoteField::Lunar:
            texts.emplace_back(almanac->Lunar);
            break;
        case TNoteField::Sekki:
            texts.emplace_back(almanac->SolarTerm);
            break;
        case TNoteField::Zassetsu:
            texts.emplace_back(almanac->Zassetsu);
            break;
        case TNoteField::Moon:
            texts.emplace_back(almanac->Moon);
            break;
        case TNoteField::Holiday:
            break;
        }
        if (texts.back().empty()) texts.pop_back();
    }
    return texts;
}

} // namespace

std::string CutToColumns(std::string_view sjis, std::size_t columns) {
    std::size_t end = 0;
    while (end < sjis.size()) {
        const std::size_t width =
            IsLeadByte(static_cast<unsigned char>(sjis[end])) && end + 1 < sjis.size() ? 2 : 1;
        // Three columns hold only one of two double-byte characters, since 2 + 2 exceeds 3.
        if (end + width > columns) break;
        end += width;
    }
    return std::string(sjis.substr(0, end));
}

std::vector<std::string> CellNoteLines(const TMonthDays& days, std::int32_t day,
                                       const TNoteFields& fields, std::size_t columns,
                                       std::size_t lines) {
    std::vector<std::string> out;
    for (std::string_view rest : NoteTexts(days, day, fields)) {
        while (!rest.empty() && out.size() < lines) {
            std::string line = CutToColumns(rest, columns);
            // A character wider than the cell: nothing of the text can be shown.
            if (line.empty()) return out;
            if (line.size() < rest.size() && out.size() + 1 == lines) {
                // The last line: the text is cut, and says so where the cell has room for a
                // character of it and the mark.
                if (columns >= kEllipsis.size()) {
                    const std::string start = CutToColumns(rest, columns - kEllipsis.size());
                    if (!start.empty()) line = start + std::string(kEllipsis);
                }
                // A control character (a line end of an iCalendar name ...) would break the grid.
                out.push_back(ControlsAsSpaces(line));
                return out;
            }
            rest.remove_prefix(line.size());
            out.push_back(ControlsAsSpaces(line));
        }
        if (out.size() == lines) return out;
    }
    return out;
}
