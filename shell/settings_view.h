// settings_view.h -- the title menu's settings view: the volume slider, the full-screen switch,
// "Übernehmen", "Zurück", the language, and "Steuerung" to the keys view (shell/controls_view.h).
//
// run_title_menu draws it every frame while menu_mode is MENU_SETTINGS; "Übernehmen" and
// "Zurück" (Escape, the pad's B) return to the main view in the next frame. With the volume bar
// highlighted, Left and Right move the volume. The values and their file are shell/settings.h's.
#pragma once

#include "shell/menu_state.h"

constexpr int LANGUAGE_ROW = 11;      // "Sprache:", its value "Deutsch" or "English" on the right
constexpr int LANGUAGE_VALUE_X = 576; // where that value starts: below the slider's left end

void settings_view(TMenuState& menu); // one frame: every row of the view
