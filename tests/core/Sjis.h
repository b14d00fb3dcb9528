// UTF-8 test texts as the engine's Shift-JIS, through the C library's converter (no Qt here).
#pragma once

#include <iconv.h>
#include <stdexcept>
#include <string>
#include <string_view>

inline std::string Sjis(std::string_view utf8) {
    const iconv_t converter = iconv_open("CP932", "UTF-8");
    // iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        throw std::runtime_error("no CP932 converter");
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t room = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &next, &room);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not CP932");
    out.resize(out.size() - room);
    return out;
}
