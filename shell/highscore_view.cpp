// highscore_view.cpp -- the highscore view: one bar per entry, this run's entries in dark red.
#include "shell/highscore_view.h"

#include "runtime/language.h"
#include "shell/highscores.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"

void highscore_view(TMenuState& menu) {
    for (int i = 0; i < 10; ++i)
        menu_text_line(highscore_table[i][0] + u"   -   " + highscore_table[i][1], i + 3,
                       highscore_marked[i] ? saved_entry_color : label_color);
    if (menu_button(_(u"Zurück"), 14, 0) || focus_back()) menu.menu_mode = MENU_MAIN;
}
