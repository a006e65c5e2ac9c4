// actions.h -- what the player asks of the game, whichever key or pad asks it.
//
// Play asks for actions: the host's four walking directions, taking and serving, and going back
// to the title menu. Each action has two keys, its bindings, which the player can change (the
// settings file keeps them), and fixed pad inputs: the d-pad and the stick walk, A takes and
// serves, Start or B go back to the menu. The title menu is steered with keys and pad inputs that
// are the same for every player.
#pragma once

#include <array>

enum TAction : int {
    ACTION_WALK_LEFT,  // the host walks left
    ACTION_WALK_UP,    // up (toward the back wall)
    ACTION_WALK_RIGHT, // right
    ACTION_WALK_DOWN,  // down (toward the counter)
    ACTION_TAKE_SERVE, // takes a dish from the counter, serves it to a guest
    ACTION_MENU,       // leaves play for the title menu
    ACTION_COUNT
};
constexpr int KEYS_PER_ACTION = 2;

// The key codes bound to each action, by slot; 0 is an empty slot. A key stands in one slot at
// most.
using TBindings = std::array<std::array<int, KEYS_PER_ACTION>, ACTION_COUNT>;

extern TBindings bindings; // the keys in force: the defaults until the settings file changes them
extern const TBindings default_bindings; // Left A, Up W, Right D, Down S, Space E, Escape

bool key_bindable(int code); // a key with a name, other than F1 (help) and F11 (full screen)
// Puts `key` into `slot` of `action`; wherever else it stood, that slot is left empty.
void bind_key(TBindings& keys, TAction action, int slot, int key);

// Presses of the action's keys and pad inputs since it was last asked; resets their counts. With
// `typing` (a name is being typed), the keys that type (characters, Enter, Backspace) are passed
// over and their presses forgotten.
int action_hit(TAction action, bool typing = false);
int action_down(TAction action); // 1 while one of its keys or pad inputs is held

// Steering the title menu's views: Up or W and Down or S (d-pad, stick) move the highlight, Left
// or A and Right or D change a value, Enter or Space (pad A) choose, Escape (pad B) goes back,
// F1 opens the help.
enum TMenuAction : int {
    NAV_UP,
    NAV_DOWN,
    NAV_LEFT,
    NAV_RIGHT,
    NAV_SELECT,
    NAV_BACK,
    NAV_HELP,
    NAV_COUNT
};
int menu_action_hit(TMenuAction action); // presses since it was last asked; resets their counts
