// settings_view.h -- the title menu's settings view: the volume slider, the full-screen switch,
// "Übernehmen", "Zurück" and the language.
//
// run_title_menu draws it every frame while menu_mode is MENU_SETTINGS; both buttons return to
// the main view in the next frame. The values and their file are shell/settings.h's.
#pragma once

#include "shell/menu_state.h"

constexpr int LANGUAGE_ROW = 11;      // "Sprache:", its value "Deutsch" or "English" on the right
constexpr int LANGUAGE_VALUE_X = 576; // where that value starts: below the slider's left end

void settings_view(TMenuState& menu); // one frame: every row of the view
