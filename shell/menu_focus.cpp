// menu_focus.cpp -- the highlight of the title menu's views: the presses that move and use it,
// the targets each frame drew, and the hand-over between keys and pointer.
#include "shell/menu_focus.h"

#include <algorithm>
#include <vector>

#include "characters/sounds.h"
#include "runtime/actions.h"
#include "runtime/input.h"

namespace {

struct TTarget {
    int row = -1; // -1: none
    int cell = 0;
    bool operator==(const TTarget&) const = default;
};

bool keys_lead;             // a key or pad moved the highlight and the mouse has not moved since
bool following;             // the mouse took the lead back: the highlight follows the pointer
TTarget highlight;          // the highlighted target; row -1 before any is
int view_shown = -1;        // the view the highlight belongs to
std::vector<TTarget> drawn; // the targets drawn in this frame, in drawing order
TTarget under_pointer;      // the first target drawn under the pointer in this frame
int pointer_x, pointer_y;   // the pointer at the start of the last frame
int presses[NAV_COUNT];     // the steering presses of this frame not used yet
bool waiting_for_key;       // a key cell waits: see focus_wait_for_key

void read_presses() {
    for (int a = 0; a < NAV_COUNT; ++a) {
        bool steering = a == NAV_BACK || a == NAV_HELP;
        presses[a] = waiting_for_key && !steering ? 0 : menu_action_hit(TMenuAction(a));
    }
}

// The next row up (-1) or down (+1) with a target, in the same cell where it has one; the first
// press of Down highlights the first bar, of Up the last. The highlight wraps around.
void move_highlight(int direction) {
    std::vector<int> rows;
    for (const TTarget& t : drawn)
        if (std::find(rows.begin(), rows.end(), t.row) == rows.end()) rows.push_back(t.row);
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    auto at = std::find(rows.begin(), rows.end(), highlight.row);
    int n = int(rows.size()), row;
    if (at == rows.end())
        row = direction > 0 ? rows.front() : rows.back();
    else
        row = rows[size_t((int(at - rows.begin()) + direction + n) % n)];
    bool has_cell =
        std::find(drawn.begin(), drawn.end(), TTarget{row, highlight.cell}) != drawn.end();
    highlight = {row, at != rows.end() && has_cell ? highlight.cell : 0};
}

// Left and Right between the cells of a bar that has more than one.
void move_cell(int steps) {
    int cells = 0;
    for (const TTarget& t : drawn) cells += t.row == highlight.row;
    if (cells > 1) highlight.cell = std::clamp(highlight.cell + steps, 0, cells - 1);
}

} // namespace

void focus_enter_menu() {
    keys_lead = following = waiting_for_key = false;
    highlight = {};
    view_shown = -1;
    pointer_x = mouse_x();
    pointer_y = mouse_y();
    // Steering pressed before the menu showed is forgotten; Escape keeps its meaning there.
    for (int a = 0; a < NAV_COUNT; ++a)
        if (a != NAV_BACK) menu_action_hit(TMenuAction(a));
}

void focus_begin_frame(int view) {
    if (view != view_shown) {
        view_shown = view;
        highlight = {};
        following = false;
    }
    if (mouse_x() != pointer_x || mouse_y() != pointer_y) {
        following = following || keys_lead;
        keys_lead = false;
        pointer_x = mouse_x();
        pointer_y = mouse_y();
    }
    read_presses();
    if (presses[NAV_UP] || presses[NAV_DOWN]) keys_lead = true;
    bool used = presses[NAV_LEFT] || presses[NAV_RIGHT] || presses[NAV_SELECT];
    if (used && highlight.row >= 0) keys_lead = true;
    drawn.clear();
    under_pointer = {};
}

void focus_end_frame() {
    if (following && !keys_lead) highlight = under_pointer;
    for (int i = 0; i < presses[NAV_DOWN]; ++i) move_highlight(1);
    for (int i = 0; i < presses[NAV_UP]; ++i) move_highlight(-1);
    if (highlight.row >= 0) move_cell(presses[NAV_RIGHT] - presses[NAV_LEFT]);
    for (int& n : presses) n = 0;
    if (waiting_for_key)
        for (int a = 0; a < NAV_COUNT; ++a) menu_action_hit(TMenuAction(a));
    drawn.clear();
}

bool focus_show(int row, int cell, bool pointer_over) {
    drawn.push_back({row, cell});
    if (pointer_over && under_pointer.row < 0) under_pointer = {row, cell};
    return keys_lead ? highlight == TTarget{row, cell} : pointer_over;
}

bool focus_chosen(int row, int cell) {
    if (presses[NAV_SELECT] == 0 || highlight.row < 0 || !(highlight == TTarget{row, cell}))
        return false;
    presses[NAV_SELECT] = 0;
    return true;
}

int focus_steps(int row) {
    if (highlight.row != row) return 0;
    int steps = presses[NAV_RIGHT] - presses[NAV_LEFT];
    presses[NAV_RIGHT] = presses[NAV_LEFT] = 0;
    return steps;
}

bool focus_back() {
    if (presses[NAV_BACK] == 0) return false;
    presses[NAV_BACK] = 0;
    play_game_sound(SOUND_MENU_TICK);
    return true;
}

bool focus_help() {
    if (presses[NAV_HELP] == 0) return false;
    presses[NAV_HELP] = 0;
    return true;
}

void focus_wait_for_key(bool on) {
    waiting_for_key = on;
}
