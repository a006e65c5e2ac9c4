// controls_view.cpp -- the keys view: a row per action with its two key cells, waiting for a key,
// and the view's three buttons.
#include "shell/controls_view.h"

#include "characters/sounds.h"
#include "runtime/actions.h"
#include "runtime/input.h"
#include "runtime/language.h"
#include "shell/control_texts.h"
#include "shell/key_bindings.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"

namespace {

constexpr int FIRST_ACTION_ROW = 3; // the actions on rows 3 to 8, then the buttons
constexpr int DEFAULTS_ROW = 10;
constexpr int APPLY_ROW = 12;
constexpr int BACK_ROW = 14;
constexpr int cell_centres[KEYS_PER_ACTION] = {400, 576}; // the key cells' text, centred
constexpr int second_cell_x = 488; // the pointer left of it is on the first cell, else the second

TBindings shown_keys;    // the keys the view shows and changes; in force after "Übernehmen"
int waiting_action = -1; // the action whose cell waits for its key; -1 none
int waiting_slot = 0;    // and the cell

void wait_for_key(int action, int slot) {
    waiting_action = action;
    waiting_slot = slot;
    focus_wait_for_key(true);
}

// The first key pressed that can be bound goes into the waiting cell; the others pressed in the
// same frame are forgotten. Escape (which stops the wait) is never taken.
void take_pressed_key() {
    int taken = 0;
    for (int code = 1; code < 256; ++code) {
        if (code == KEY_ESCAPE || !key_bindable(code) || key_hit(code) == 0 || taken) continue;
        taken = code;
    }
    if (taken == 0) return;
    bind_key(shown_keys, TAction(waiting_action), waiting_slot, taken);
    play_game_sound(SOUND_MENU_TICK);
    stop_waiting_for_key();
}

// An action's bar: its name, and its two keys in cells that the pointer, the keyboard or a pad
// chooses; the cell in focus and the one waiting show in dark red.
void action_row(int action) {
    int row = FIRST_ACTION_ROW + action;
    draw_button_bar(action_label(TAction(action)), row);
    bool in_band = pointer_in_band(row), row_hovered = false;
    for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
        bool over = in_band && (mouse_x() >= second_cell_x) == (slot == 1);
        bool hovered = focus_show(row, slot, over);
        bool waiting = waiting_action == action && waiting_slot == slot;
        TString text = waiting ? control_text(TEXT_PRESS_KEY) : key_label(shown_keys[action][slot]);
        draw_bar_text(text, cell_centres[slot], row,
                      hovered || waiting ? chosen_cell_color : label_color);
        if ((over && mouse_hit(1) != 0) || focus_chosen(row, slot)) {
            play_game_sound(SOUND_MENU_TICK);
            wait_for_key(action, slot);
        }
        row_hovered = row_hovered || hovered;
    }
    if (row_hovered) draw_row_guests(row);
}

} // namespace

void open_controls_view(TMenuState& menu) {
    shown_keys = bindings;
    stop_waiting_for_key();
    menu.menu_mode = MENU_CONTROLS;
}

void stop_waiting_for_key() {
    waiting_action = -1;
    focus_wait_for_key(false);
}

void controls_view(TMenuState& menu) {
    bool back = focus_back();
    if (waiting_action >= 0) {
        if (back) {
            stop_waiting_for_key(); // Escape stops the wait and nothing else
            back = false;
        } else {
            take_pressed_key();
        }
    }
    for (int action = 0; action < ACTION_COUNT; ++action) action_row(action);
    if (menu_button(_(u"Standard"), DEFAULTS_ROW, 0)) {
        shown_keys = default_bindings;
        stop_waiting_for_key();
    }
    if (menu_button(_(u"Übernehmen"), APPLY_ROW, 0)) {
        save_key_bindings(shown_keys);
        stop_waiting_for_key();
        menu.menu_mode = MENU_SETTINGS;
    }
    if (menu_button(_(u"Zurück"), BACK_ROW, 0) || back) {
        stop_waiting_for_key();
        menu.menu_mode = MENU_SETTINGS;
    }
}
