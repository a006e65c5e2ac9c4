// title_menu.cpp -- the title menu's loop and its main view.
#include "shell/title_menu.h"

#include "room/room.h"
#include "runtime/clock.h"
#include "runtime/input.h"
#include "runtime/language.h"
#include "runtime/random.h"
#include "shell/controls_view.h"
#include "shell/evening.h"
#include "shell/frame.h"
#include "shell/help_view.h"
#include "shell/highscore_view.h"
#include "shell/highscores.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"
#include "shell/settings_view.h"

// One row of the main view: its label, what a click on it does, and whether it is there at all.
struct TMainRow {
    int row;
    TText label;
    void (*on_click)(TMenuState& menu);
    bool (*shown)() = [] { return true; };
};

static const TMainRow main_rows[] = {
    {3, _(u"Spielen"), [](TMenuState& menu) { menu.leave_menu = 1; }},
    {5, _(u"Highscore"),
     [](TMenuState& menu) {
         read_highscores();
         menu.menu_mode = MENU_HIGHSCORES;
     }},
    {7, _(u"Optionen"), [](TMenuState& menu) { menu.menu_mode = MENU_SETTINGS; }},
    {9, _(u"Beenden"), [](TMenuState&) { end_program(); }},
    {11, _(u"Neuer Abend"),
     [](TMenuState& menu) {
         start_new_evening();
         menu.leave_menu = 1;
     },
     [] { return ending_started == 1; }},
    {13, _(u"Anleitung"), open_help_view},
};

// Every button is drawn and tested, also after an earlier one was clicked in the same frame.
static void main_view(TMenuState& menu) {
    for (const TMainRow& r : main_rows)
        if (r.shown() && menu_button(r.label, r.row, 0)) r.on_click(menu);
}

// The floor tile over the whole window; the last column and row reach past its edges.
static void draw_menu_background() {
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 19; ++r)
            draw_image(tile_images[0].get(), float(32 * c), float(32 * r), 0);
}

void draw_menu_view(TMenuState& menu) {
    draw_menu_background();
    switch (menu.menu_mode) {
    case MENU_MAIN:
        main_view(menu);
        break;
    case MENU_HIGHSCORES:
        highscore_view(menu);
        break;
    case MENU_SETTINGS:
        settings_view(menu);
        break;
    case MENU_HELP:
        help_view(menu);
        break;
    case MENU_CONTROLS:
        controls_view(menu);
        break;
    }
}

// Escape ends the program in the main view; in the others it goes back, as the pad's B does.
// F1 opens the help from every view, like a click from the next frame on.
void title_menu_frame(TMenuState& menu) {
    if (menu.menu_mode == MENU_MAIN && key_hit(KEY_ESCAPE) != 0) end_program();
    focus_begin_frame(menu.menu_mode);
    draw_menu_view(menu);
    if (focus_help() && menu.menu_mode != MENU_HELP) open_help_view(menu);
    focus_end_frame();
    finish_frame();
}

void run_title_menu() {
    load_menu_images();
    focus_enter_menu();
    TMenuState menu;
    while (menu.leave_menu == 0) title_menu_frame(menu);
    flush_keys();
    seed_rand(millisecs()); // play goes on from the clock, not from the last hovered row
}
