// settings_view.h -- the title menu's settings view: the volume slider, the full-screen switch,
// "Übernehmen" and "Zurück".
//
// run_title_menu draws it every frame while menu_mode is MENU_SETTINGS; both buttons return to
// the main view in the next frame. The values and their file are shell/settings.h's.
#pragma once

#include "shell/menu_state.h"

void settings_view(TMenuState& menu); // one frame: slider, switch, "Übernehmen" and "Zurück"
