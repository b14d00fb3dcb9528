// The note written under a day's number in its cell: a holiday's or user day's name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest start of the Shift-JIS text that takes at most `columns` columns (a double-byte
// character takes two), cut between whole characters.
std::string CutToColumns(std::string_view sjis, std::size_t columns);
