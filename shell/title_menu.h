// title_menu.h -- the title menu: the screen loop with its three views (main, highscores,
// settings) and the main view's rows.
//
// The main loop calls run_title_menu at start and after every Escape from play; it returns only
// after "Spielen". The highscore view (shell/highscore_view.h) and the settings view
// (shell/settings_view.h) are drawn from it, with the same bars (shell/menu_bars.h).
#pragma once

#include "shell/menu_state.h"

void run_title_menu(); // menu frames until "Spielen"; Escape or "Beenden" end the program
// One menu frame's drawing and clicks: the floor, then the view of menu.menu_mode.
void draw_menu_view(TMenuState& menu);
