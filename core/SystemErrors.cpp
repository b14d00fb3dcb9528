#include "SystemErrors.h"

#include "Language.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <libintl.h>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A gettext catalog (.mo): a header, then tables of (length, offset) pairs of the original texts
// and of their translations, in either byte order.
class TMessageObject {
  public:
    explicit TMessageObject(std::string bytes) : FBytes(std::move(bytes)) {
        constexpr std::uint32_t kMagic = 0x950412DE;
        FBigEndian = Word(0, false) != kMagic;
        if (FBigEndian && Word(0, true) != kMagic) return;
        FCount = Word(8);
        FOriginals = Word(12);
        FTranslations = Word(16);
        // Only a UTF-8 catalog is read: the messages are UTF-8.
        const std::optional<std::string_view> header = Find("");
        FUtf8 = header && header->find("charset=UTF-8") != std::string_view::npos;
    }

    std::optional<std::string_view> Translation(std::string_view original) const {
        return FUtf8 ? Find(original) : std::nullopt;
    }

  private:
    std::optional<std::string_view> Find(std::string_view original) const {
        for (std::uint32_t i = 0; i < FCount; ++i) {
            const std::optional<std::string_view> text = Text(FOriginals, i);
            if (!text) return std::nullopt;
            if (*text == original) return Text(FTranslations, i);
        }
        return std::nullopt;
    }

    // The 32-bit number at `at`, little-endian or (`bigEndian`) big-endian; 0 past the end.
    std::uint32_t Word(std::size_t at, bool bigEndian) const {
        if (at + 4 > FBytes.size()) return 0;
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(FBytes[at + (bigEndian ? i : 3 - i)]);
            word = (word << 8) | byte;
        }
        return word;
    }
    std::uint32_t Word(std::size_t at) const { return Word(at, FBigEndian); }

    // The text of entry `index` of the table at `table`, without its terminating NUL.
    std::optional<std::string_view> Text(std::uint32_t table, std::uint32_t index) const {
        const std::uint64_t entry = std::uint64_t{table} + std::uint64_t{index} * 8;
        if (index >= FCount || entry + 8 > FBytes.size()) return std::nullopt;
        const std::uint64_t length = Word(static_cast<std::size_t>(entry));
        const std::uint64_t offset = Word(static_cast<std::size_t>(entry) + 4);
        if (offset + length >= FBytes.size()) return std::nullopt;
        return std::string_view(FBytes).substr(static_cast<std::size_t>(offset),
                                               static_cast<std::size_t>(length));
    }

    std::string FBytes;
    bool FBigEndian = false;
    bool FUtf8 = false;
    std::uint32_t FCount = 0;
    std::uint32_t FOriginals = 0;
    std::uint32_t FTranslations = 0;
};

// The C library's catalog of `language`, read once; empty when there is none.
const TMessageObject& CLibraryCatalog(const std::string& language) {
    static std::mutex lock;
    static std::map<std::string, TMessageObject> catalogs;
    const std::lock_guard<std::mutex> held(lock);
    auto found = catalogs.find(language);
    if (found == catalogs.end()) {
        // Where the C library looks for its own catalogs.
        const char* folder = bindtextdomain("libc", nullptr);
        std::string bytes;
        if (folder && !language.empty()) {
            std::ifstream file(std::string(folder) + "/" + language + "/LC_MESSAGES/libc.mo",
                               std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        found = catalogs.emplace(language, TMessageObject(std::move(bytes))).first;
    }
    return found->second;
}

} // namespace

std::string CLibraryTranslation(const std::string& english, const std::string& language) {
    if (language.empty()) return {};
    const std::optional<std::string_view> translation =
        CLibraryCatalog(language).Translation(english);
    return translation && !translation->empty() ? std::string(*translation) : std::string();
}

std::string SystemErrorText(int code) {
    // The C library's words for a number it does not know, as its strerror puts them.
    const char* description = strerrordesc_np(code);
    const std::string english = description ? description : "Unknown error ";
    std::string text = CLibraryTranslation(english, MessageLanguage());
    if (text.empty()) text = english;
    return description ? text : text + std::to_string(code);
}
