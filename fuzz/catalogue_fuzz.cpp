// catalogue_fuzz.cpp -- fuzzes read_catalogue on compiled catalogues of any bytes.
//
// Each input is a .mo file. Reading it must neither crash nor read outside the file; a file that
// gives a reason gives no translations, and every translation read is a text of one or more
// units, without a lone surrogate, for a German text that is not empty.
#include "fuzz/fuzz_files.h"
#include "runtime/catalogue.h"

namespace {

bool whole_utf16(const TString& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF) return false; // a low surrogate without its high one
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    TCatalogue catalogue = read_catalogue(write_fuzz_file("input.mo", data, size));
    if (!catalogue.error.empty())
        fuzz_check(catalogue.translations.empty(), "a broken catalogue gives no translations");
    for (const auto& [german, english] : catalogue.translations) {
        fuzz_check(!german.empty() && !english.empty(), "only texts with a translation are kept");
        fuzz_check(whole_utf16(german) && whole_utf16(english), "texts are whole UTF-16");
    }
    return 0;
}
