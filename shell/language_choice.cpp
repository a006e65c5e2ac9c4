// language_choice.cpp -- choosing the language at start-up, switching it in the settings, saving
// it in the game's config file.
#include "shell/language_choice.h"

#include "runtime/system_language.h"
#include "shell/game_config.h"

namespace {

// The config file's value for each language.
const struct {
    TLanguage language;
    const char16_t* value;
} language_values[] = {{TLanguage::german, u"de"}, {TLanguage::english, u"en"}};

// The saved choice, or the system's language while the player has saved none.
TLanguage language_saved = TLanguage::german;

const char16_t* value_of(TLanguage language) {
    for (const auto& entry : language_values)
        if (entry.language == language) return entry.value;
    return u"de";
}

} // namespace

void choose_start_language() {
    language_saved = system_language();
    TString value;
    if (saved_setting(u"language", value)) {
        bool known = false;
        for (const auto& entry : language_values)
            if (value == entry.value) language_saved = entry.language, known = true;
        if (!known) report_bad_setting(u"language", value, "neither de nor en");
    }
    set_language(language_saved);
}

void switch_language() {
    set_language(current_language() == TLanguage::german ? TLanguage::english : TLanguage::german);
}

// As "Übernehmen" does for the other settings, the language in force afterwards is the one saved:
// a save that failed (said on standard error) brings the saved one back.
void keep_language() {
    TLanguage shown = current_language();
    if (shown != language_saved && save_game_settings({{u"language", value_of(shown)}}))
        language_saved = shown;
    set_language(language_saved);
}

void restore_language() {
    set_language(language_saved);
}
