#include "SheetTextExport.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The C library's CP932 converter, opened once (the exports run on one thread).
iconv_t Converter() {
    static const iconv_t converter = iconv_open("UTF-8", "CP932");
    // iconv_open reports failure as (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        throw std::runtime_error("the C library has no converter from CP932 to UTF-8");
    return converter;
}

} // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    // Most engine lines are digits and spaces; they need no converter.
    if (IsAscii(bytes)) return std::string(bytes);
    const iconv_t converter = Converter();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* next = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &next, &room);
        out.append(buffer, static_cast<std::size_t>(next - buffer));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: a byte that starts no character, or a lead byte at the end.
        out += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string SheetTextUtf8(const TStringList& lines) {
    std::string text;
    for (const std::string& line : lines.Lines()) {
        text += Cp932ToUtf8(line);
        text += '\n';
    }
    return text;
}

std::string SheetTextCp932(const TStringList& lines) { return lines.Text(); }
