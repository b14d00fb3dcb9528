// The translations of the command line's texts, compiled in: written at build time from the
// context "CommandLine" of translations/calendarx_*.ts (translations/CatalogTool.cpp).
#pragma once

#include <cstddef>

struct TCatalogEntry {
    const char* Language; // "ja"
    const char* Source;
    const char* Translation;
};

extern const TCatalogEntry kCommandLineCatalog[];
extern const std::size_t kCommandLineCatalogSize;
