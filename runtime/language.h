// language.h -- the game's two languages and the marker of its texts.
//
// The game's texts stand in the code in German, each marked with _(): _(u"Spielen"). xgettext
// finds them by that marker (po/zedoria.pot), po/en.po holds their English, and the build compiles
// it into the game folder's "locale/en/LC_MESSAGES/zedoria.mo", which this module reads the first
// time English is chosen. A marked text becomes a string in the language in force at the moment it
// is used, so tables of marked texts may be built before any language is chosen. Start-up and the
// settings choose the language with set_language (shell/language_choice.h); until then, and
// whenever the catalogue cannot be read, every text shows in German.
//
// Only a single plain literal may be marked: xgettext takes just the first piece of literals
// written next to each other.
#pragma once

#include <string>

#include "runtime/strings.h"

enum class TLanguage {
    german,  // the texts as the code writes them
    english, // their translations from the English catalogue
};

// A text of the game, in German, shown in the language in force when it is turned into a string.
struct TText {
    const char16_t* german;
    operator TString() const; // the translation in force; the German text where there is none
};

// The marker of a text of the game (the one xgettext looks for).
constexpr TText _(const char16_t* german) {
    return {german};
}

// Makes `language` the language of every text from now on. The first choice of English reads the
// English catalogue; when it is missing or broken, that is said once on standard error and the
// texts stay German.
void set_language(TLanguage language);
TLanguage current_language(); // German until set_language says otherwise
// The language a name of a language or locale asks for: German for names starting with "de"
// ("de", "de_AT.UTF-8", "de-CH"), English for every other.
TLanguage language_named(const std::string& name);
