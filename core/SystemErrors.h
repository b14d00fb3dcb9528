// The C library's messages in the message language (Language.h), whatever locale the C library
// itself has been given (none in the part of the program without Qt).
#pragma once

#include <string>

// strerror's text for `code`: the C library's own English, or the translation its catalog
// (libc.mo of the language) holds; the English where the catalog or the translation is missing.
std::string SystemErrorText(int code);

// `english`, a message of the C library, in `language` ("ja"; empty for English) as its catalog
// has it; nothing when the catalog is missing or lacks the text.
std::string CLibraryTranslation(const std::string& english, const std::string& language);
