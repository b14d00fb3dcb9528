/*
 * Converts between a comma-separated spelling and an ordered field list, both ways through the
 * index that TNoteField and kNoteFieldNames share.
 */
#include "NoteFields.h"

#include <algorithm>

bool TNoteFields::NeedsAlmanac() const {
    return std::any_of(Fields.begin(), Fields.end(),
                       [](TNoteField field) { return field != TNoteField::Holiday; });
}

std::optional<TNoteFields> NoteFieldsNamed(std::string_view names) {
    TNoteFields fields;
    std::size_t start = 0;
    for (;;) {
        // Without another comma, npos is cut down to the string's end, so the last name is taken
        // like the rest. "holiday," leaves an empty last name, which is in no table entry and
        // rejects the whole list.
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string_view name = names.substr(start, comma - start);
        const auto known = std::find(kNoteFieldNames.begin(), kNoteFieldNames.end(), name);
        if (known == kNoteFieldNames.end()) return std::nullopt;
        const auto field = static_cast<TNoteField>(known - kNoteFieldNames.begin());
        // A repeat is skipped, not refused: "moon,lunar,moon" gives Moon, Lunar.
        if (std::find(fields.Fields.begin(), fields.Fields.end(), field) == fields.Fields.end())
            fields.Fields.push_back(field);
        if (comma == names.size()) return fields;
        start = comma + 1;
    }
}

std::string NoteFieldsName(const TNoteFields& fields) {
    std::string names;
    for (const TNoteField field : fields.Fields) {
        if (!names.empty()) names += ',';
        names += kNoteFieldNames[static_cast<std::size_t>(field)];
    }
    return names;
}
