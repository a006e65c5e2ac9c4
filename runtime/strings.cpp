// strings.cpp -- the game's UTF-16 strings: number conversions, slices, comparison, encodings.
#include "runtime/strings.h"

#include <cstdint>
#include <cstdio>

#include "runtime/neutral_numbers.h"

namespace {

bool is_space(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r'); // tab, LF, vertical tab, form feed, CR
}

// The value of c as a digit of base, or -1 when it is none.
int digit_value(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Each byte is widened through unsigned char, so bytes from 0x80 up become U+0080 to U+00FF rather
// than negative values.
TString ascii_to_string(const char* text) {
    TString result;
    while (*text) result += char16_t(static_cast<unsigned char>(*text++));
    return result;
}

void append_utf8(std::string& out, char32_t code) {
    // Standard UTF-8 lengths by range; for example U+00E9 takes the two-byte branch and gives 0xC3
    // 0xA9.
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

bool is_high_surrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool is_low_surrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

TString int_to_string(int value) {
    // Sixteen bytes hold the longest output, "-2147483648", with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return ascii_to_string(buffer);
}

TString float_to_string(float value) {
    // Nine significant digits are enough to bring any float back unchanged, and '#' keeps the
    // decimal point even for whole numbers.
    return ascii_to_string(format_neutral("%#.9g", double(value)).c_str());
}

// Reading stops at the first character that is no digit of the base, so "" and "abc" give 0;
// "-$ff" sets negative, takes base 16, sums 255 and returns -255.
int string_to_int(const TString& text) {
    size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    int base = 10;
    if (i < text.size() && text[i] == u'%')
        base = 2, ++i;
    else if (i < text.size() && text[i] == u'$')
        base = 16, ++i;
    // "4294967295" wraps to 0xFFFFFFFF and comes back as -1.
    uint32_t value = 0; // unsigned, so that overflow wraps as 32-bit arithmetic does
    for (; i < text.size() && digit_value(text[i], base) >= 0; ++i)
        value = value * uint32_t(base) + uint32_t(digit_value(text[i], base));
    if (negative) value = 0u - value;
    return int32_t(value);
}

float string_to_float(const TString& text) {
    return float(parse_neutral(string_to_latin1(text).c_str()));
}

TString mid_string(const TString& text, int start, int count) {
    long long length = text.size();
    // A start just past the end (7 on a 6-character text) does not return here, but substr then
    // yields an empty string.
    if (start > length) return u"";
    long long begin = (long long)start - 1;
    // Counting from a start at or below 1 pads with a space for each position before the text:
    // start -1 on "ab" gives begin -2, so "  ab".
    if (count < 0) {
        TString padding(begin < 0 ? size_t(-begin) : 0, u' ');
        return padding + text.substr(size_t(begin < 0 ? 0 : begin));
    }
    long long n = count;
    // Positions before the text use up count: start 0, count 3 on "abcdef" gives begin -1, n 2, so
    // "ab".
    if (begin < 0) n += begin, begin = 0;
    if (n <= 0) return u"";
    return text.substr(size_t(begin), size_t(n));
}

TString left_string(const TString& text, int n) {
    if (n <= 0) return u"";
    // substr clamps a count beyond the length, so a large n gives the whole text.
    return text.substr(0, size_t(n));
}

TString right_string(const TString& text, int n) {
    if (n <= 0) return u"";
    // Clamping keeps the start of substr from going below zero when n exceeds the length.
    size_t keep = size_t(n) < text.size() ? size_t(n) : text.size();
    return text.substr(text.size() - keep);
}

int compare_strings(const TString& a, const TString& b) {
    size_t shorter = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < shorter; ++i)
        if (a[i] != b[i]) return int(a[i]) - int(b[i]);
    // A text that is a prefix of the other compares as smaller by its length difference.
    return int(a.size()) - int(b.size());
}

TString concat(const TString& a, const TString& b) {
    return a + b;
}

TString latin1_to_string(const std::string& bytes) {
    TString result(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) result[i] = static_cast<unsigned char>(bytes[i]);
    return result;
}

std::string string_to_latin1(const TString& text) {
    std::string result(text.size(), '\0');
    // Characters above U+00FF lose their high byte: U+0141 becomes 0x41.
    for (size_t i = 0; i < text.size(); ++i) result[i] = char(text[i] & 0xFF);
    return result;
}

std::string string_to_utf8(const TString& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (is_high_surrogate(text[i]) || is_low_surrogate(text[i]))
            code = 0xFFFD; // a lone surrogate has no UTF-8 form
        append_utf8(result, code);
    }
    return result;
}

// One character of UTF-8 at text[i]: its code and length, or 0 for a malformed sequence.
static int decode_utf8(const std::string& text, size_t i, char32_t* code) {
    static const char32_t smallest[4] = {0, 0x80, 0x800, 0x10000}; // shorter forms are overlong
    auto lead = static_cast<unsigned char>(text[i]);
    // A continuation byte (0x80 to 0xBF) cannot begin a character, hence -1.
    int extra = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The last byte of the sequence sits at i + extra, so a sequence cut short by the end of the
    // text is malformed.
    if (extra < 0 || i + size_t(extra) >= text.size()) return 0;
    // The lead keeps 5, 4 or 3 payload bits for 1, 2 or 3 extra bytes.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto next = static_cast<unsigned char>(text[i + size_t(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        c = c << 6 | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the two-byte minimum 0x80, so it is rejected as overlong.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *code = c;
    return extra + 1;
}

std::u32string utf8_to_code_points(const std::string& text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        char32_t code = 0;
        int length = decode_utf8(text, i, &code);
        codes += length ? code : U'\uFFFD';
        // After a bad byte only one byte is skipped, so the next one is tried as a fresh lead.
        i += size_t(length ? length : 1);
    }
    return codes;
}

TString utf8_to_string(const std::string& text) {
    TString result;
    for (char32_t code : utf8_to_code_points(text)) {
        // U+1F600 gives 0xF600 after the subtraction: high unit 0xD800 + 0x3D, low unit 0xDC00 +
        // 0x200.
        if (code >= 0x10000) { // a surrogate pair
            result += char16_t(0xD800 + ((code - 0x10000) >> 10));
            code = 0xDC00 + ((code - 0x10000) & 0x3FF);
        }
        result += char16_t(code);
    }
    return result;
}

std::string native_path(const TString& path) {
    TString slashed = path;
    for (char16_t& c : slashed)
        if (c == u'\\') c = u'/';
    return string_to_utf8(slashed);
}

TString trimmed(const TString& text) {
    // Only spaces and tabs are trimmed, not the other characters is_space accepts; an all-blank
    // text gives an empty result.
    size_t first = text.find_first_not_of(u" \t");
    if (first == TString::npos) return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}
