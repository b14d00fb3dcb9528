// The sheet text as the text export writes it, from the engine's Shift-JIS (code page 932)
// lines. Standard C++ and the C library's converters only.
#pragma once

#include "StringList.h"

#include <string>
#include <string_view>

// CP932 bytes as UTF-8; a byte that starts no valid character stands for U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// In UTF-8, every line followed by LF: the text as the text box shows it.
std::string SheetTextUtf8(const TStringList& lines);
// The sheet's own Shift-JIS bytes, every line followed by CR LF.
std::string SheetTextCp932(const TStringList& lines);
