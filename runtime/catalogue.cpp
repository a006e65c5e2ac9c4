// catalogue.cpp -- the .mo reader: a header, two tables of (length, offset) pairs, the strings.
#include "runtime/catalogue.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/files.h"

namespace {

constexpr std::uint32_t MO_MAGIC = 0x950412de;
constexpr size_t MO_HEADER_BYTES = 28; // magic, revision, count, two table offsets, hash table

// The file's bytes with the byte order its magic number gives.
struct TMoFile {
    const std::vector<std::uint8_t>& bytes;
    bool big_endian;

    std::uint32_t word(size_t at) const {
        std::uint32_t b[4] = {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
        return big_endian ? b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3]
                          : b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0];
    }

    // String `index` of the table at `table`: its bytes without the closing zero, or nothing when
    // the table entry or the string lies outside the file.
    std::optional<std::string_view> string(std::uint32_t table, std::uint32_t index) const {
        std::uint64_t entry = std::uint64_t(table) + 8 * std::uint64_t(index);
        if (entry + 8 > bytes.size()) return std::nullopt;
        std::uint64_t length = word(size_t(entry)), offset = word(size_t(entry) + 4);
        if (offset + length >= bytes.size() || bytes[size_t(offset + length)] != 0)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset,
                                size_t(length));
    }
};

// The charset the header entry (the translation of "") names, lower case; "" when it names none.
std::string header_charset(std::string_view header) {
    size_t at = header.find("charset=");
    if (at == std::string_view::npos) return "";
    std::string charset;
    for (char c : header.substr(at + 8)) {
        if (c == '\n' || c == ';' || c == ' ') break;
        charset += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return charset;
}

TCatalogue failed(std::string error) {
    TCatalogue catalogue;
    catalogue.error = std::move(error);
    return catalogue;
}

} // namespace

TCatalogue read_catalogue(const TString& path) {
    std::string failure;
    std::optional<std::vector<std::uint8_t>> bytes = read_whole_file(path, failure);
    if (!bytes) return failed(failure);
    if (bytes->size() < MO_HEADER_BYTES) return failed("not a message catalogue");
    TMoFile mo{*bytes, false};
    if (mo.word(0) != MO_MAGIC) mo.big_endian = true;
    if (mo.word(0) != MO_MAGIC) return failed("not a message catalogue");
    if (mo.word(4) >> 16 > 1) return failed("a message catalogue of an unknown revision");
    std::uint32_t count = mo.word(8), originals = mo.word(12), translations = mo.word(16);
    TCatalogue catalogue;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::optional<std::string_view> german = mo.string(originals, i);
        std::optional<std::string_view> translated = mo.string(translations, i);
        if (!german || !translated)
            return failed("a broken message catalogue (entry " + std::to_string(i) +
                          " lies outside the file)");
        if (german->empty()) { // the header
            std::string charset = header_charset(*translated);
            if (!charset.empty() && charset != "utf-8")
                return failed("a message catalogue in " + charset + ", not UTF-8");
        } else if (!translated->empty()) {
            catalogue.translations.emplace(utf8_to_string(std::string(*german)),
                                           utf8_to_string(std::string(*translated)));
        }
    }
    return catalogue;
}
