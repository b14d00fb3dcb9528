// The translations of the program's own messages, compiled in: written at build time from the
// contexts of translations/calendarx_*.ts that Messages.h serves (translations/CatalogTool.cpp).
#pragma once

#include <cstddef>

struct TCatalogEntry {
    const char* Language; // "ja"
    const char* Source;
    const char* Translation;
};

extern const TCatalogEntry kMessageCatalog[];
extern const std::size_t kMessageCatalogSize;
