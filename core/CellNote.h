// The notes written under a day's number in its cell: the names of its holidays and user days
// and the fields of its almanac, each wrapped over the cell's free lines.
#pragma once

#include "NoteFields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMonthDays;

// The longest start of the Shift-JIS text that takes at most `columns` columns (a double-byte
// character takes two), cut between whole characters.
std::string CutToColumns(std::string_view sjis, std::size_t columns);

// The lines of notes of `day`, at most `lines` of at most `columns` columns: each text of the
// fields in order (each named day's name for holidays), wrapped between whole characters over
// the lines it needs; the text that the lines left cannot hold whole ends with "…" in place of
// what is dropped (where a character of it still fits before the mark), and the texts after it
// are left out.
std::vector<std::string> CellNoteLines(const TMonthDays& days, std::int32_t day,
                                       const TNoteFields& fields, std::size_t columns,
                                       std::size_t lines);
