// title_menu.h -- the title menu: the screen loop with its views (main, highscores, settings,
// help, keys) and the main view's rows.
//
// The main loop calls run_title_menu at start and after every return from play; it returns only
// after "Spielen". The highscore view (shell/highscore_view.h), the settings view
// (shell/settings_view.h) with its keys view (shell/controls_view.h) and the help view
// (shell/help_view.h) are drawn from it, with the same bars (shell/menu_bars.h), steered with the
// mouse, the keyboard or a pad (shell/menu_focus.h).
#pragma once

#include "shell/menu_state.h"

// Menu frames until "Spielen"; "Beenden", and Escape in the main view, end the program.
void run_title_menu();
// One whole menu frame: Escape in the main view, the keys and the pad, the drawing and clicks of
// draw_menu_view, F1, and the frame's end. run_title_menu runs it until "Spielen".
void title_menu_frame(TMenuState& menu);
// One menu frame's drawing and clicks: the floor, then the view of menu.menu_mode.
void draw_menu_view(TMenuState& menu);
