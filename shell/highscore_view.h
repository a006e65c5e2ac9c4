// highscore_view.h -- the title menu's highscore view: the ten entries of the table and "Zurück"
// (or Escape, or the pad's B).
//
// run_title_menu draws it every frame while menu_mode is MENU_HIGHSCORES, after the main view's
// "Highscore" has read the file into highscore_table (shell/highscores.h).
#pragma once

#include "shell/menu_state.h"

void highscore_view(TMenuState& menu); // one frame: the ten entries and "Zurück"
