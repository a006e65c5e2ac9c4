// actions.cpp -- the bindings and the fixed pad inputs of the actions, and the menu's keys.
#include "runtime/actions.h"

#include "runtime/input.h"
#include "runtime/key_names.h"

const TBindings default_bindings = {{
    {KEY_LEFT, 'A'},
    {KEY_UP, 'W'},
    {KEY_RIGHT, 'D'},
    {KEY_DOWN, 'S'},
    {KEY_SPACE, 'E'},
    {KEY_ESCAPE, 0},
}};
TBindings bindings = default_bindings;

namespace {

constexpr int NO_PAD = -1;

// The pad inputs of each action (NO_PAD where it has one only).
constexpr int action_pads[ACTION_COUNT][2] = {
    {PAD_LEFT, NO_PAD}, {PAD_UP, NO_PAD}, {PAD_RIGHT, NO_PAD},
    {PAD_DOWN, NO_PAD}, {PAD_A, NO_PAD},  {PAD_START, PAD_B},
};

// The menu's keys (0 where it has one only) and pad inputs.
struct TMenuInputs {
    int keys[2];
    int pads[2];
};
constexpr TMenuInputs menu_inputs[NAV_COUNT] = {
    {{KEY_UP, 'W'}, {PAD_UP, NO_PAD}},         {{KEY_DOWN, 'S'}, {PAD_DOWN, NO_PAD}},
    {{KEY_LEFT, 'A'}, {PAD_LEFT, NO_PAD}},     {{KEY_RIGHT, 'D'}, {PAD_RIGHT, NO_PAD}},
    {{KEY_ENTER, KEY_SPACE}, {PAD_A, NO_PAD}}, {{KEY_ESCAPE, 0}, {PAD_B, NO_PAD}},
    {{KEY_F1, 0}, {NO_PAD, NO_PAD}},
};

// The keys a name is typed with: characters (letters, digits, the keypad, punctuation, Space),
// Enter and Backspace.
bool key_types(int code) {
    return code == KEY_BACKSPACE || code == KEY_ENTER || code == KEY_SPACE ||
           (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           (code >= 96 && code <= 111) || (code >= 186 && code <= 192) ||
           (code >= 219 && code <= 223) || code == 226;
}

int pad_hits(const int (&pads)[2]) {
    int n = 0;
    for (int input : pads)
        if (input != NO_PAD) n += pad_hit(input);
    return n;
}

} // namespace

bool key_bindable(int code) {
    return code != KEY_F1 && code != KEY_F11 && !key_name(code).empty();
}

void bind_key(TBindings& keys, TAction action, int slot, int key) {
    for (auto& action_keys : keys)
        for (int& bound : action_keys)
            if (bound == key) bound = 0;
    keys[action][slot] = key;
}

int action_hit(TAction action, bool typing) {
    int n = 0;
    for (int key : bindings[action]) {
        if (key == 0) continue;
        int presses = key_hit(key);
        if (!typing || !key_types(key)) n += presses;
    }
    return n + pad_hits(action_pads[action]);
}

int action_down(TAction action) {
    for (int key : bindings[action])
        if (key != 0 && key_down(key)) return 1;
    for (int input : action_pads[action])
        if (input != NO_PAD && pad_down(input)) return 1;
    return 0;
}

int menu_action_hit(TMenuAction action) {
    int n = 0;
    for (int key : menu_inputs[action].keys)
        if (key != 0) n += key_hit(key);
    return n + pad_hits(menu_inputs[action].pads);
}
