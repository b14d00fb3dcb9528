// The program's own messages in the message language (Language.h), from the catalog that the
// build compiles out of translations/calendarx_*.ts. Standard C++ only, for every part of the
// program: the command line, the days files, the pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for lupdate, as Qt's own macro of the same name (and definition) does.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// `source` translated, each %1 ... %9 replaced by the argument of that number, as UTF-8. Mark
// the source with QT_TRANSLATE_NOOP(context, ...) where it is written, in one of the contexts
// the catalog holds (translations/CatalogTool.cpp).
std::string Message(const char* source, const std::vector<std::string>& arguments = {});

// The text with what a terminal would act on written out: the control characters as \t, \n,
// \r or \xNN (\u0080 ... \u009f for those beyond ASCII), and bytes that are not UTF-8 as \xNN.
// Everything else, backslashes included, stays as it is.
std::string Printable(std::string_view text);

// "'text'": how a message quotes what the user gave or a file holds, Printable.
std::string Quoted(std::string_view text);
