// help_view.h -- the title menu's help view ("Anleitung"): what the evening is about and every
// control as it is bound now, with "Zurück".
//
// run_title_menu draws it every frame while menu_mode is MENU_HELP; the main view's "Anleitung"
// and F1 on every view open it, and "Zurück" (Escape, the pad's B) returns to the view it was
// opened from.
#pragma once

#include "shell/menu_state.h"

void open_help_view(TMenuState& menu); // from the view shown now
void help_view(TMenuState& menu);      // one frame: the lines and "Zurück"
