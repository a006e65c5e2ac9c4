// language.cpp -- the language in force, the English catalogue, and turning marked texts into
// strings.
#include "runtime/language.h"

#include <cstdio>

#include "runtime/catalogue.h"

namespace {

// Where the build puts the English catalogue in the game folder, laid out as gettext lays out
// catalogues.
const TString english_catalogue_path = u"locale/en/LC_MESSAGES/zedoria.mo";

TLanguage language_in_force = TLanguage::german;
TCatalogue english_catalogue;        // read at the first choice of English
bool english_catalogue_read = false; // read or tried: a missing catalogue is named only once

void read_english_catalogue() {
    english_catalogue_read = true;
    english_catalogue = read_catalogue(english_catalogue_path);
    if (!english_catalogue.error.empty())
        std::fprintf(stderr, "zedoria: cannot read %s: %s; the texts stay German\n",
                     native_path(english_catalogue_path).c_str(), english_catalogue.error.c_str());
}

} // namespace

TText::operator TString() const {
    if (language_in_force == TLanguage::english) {
        auto found = english_catalogue.translations.find(std::u16string_view(german));
        if (found != english_catalogue.translations.end()) return found->second;
    }
    return german;
}

void set_language(TLanguage language) {
    language_in_force = language;
    if (language == TLanguage::english && !english_catalogue_read) read_english_catalogue();
}

TLanguage current_language() {
    return language_in_force;
}

TLanguage language_named(const std::string& name) {
    return name.starts_with("de") ? TLanguage::german : TLanguage::english;
}
