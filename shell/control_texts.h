// control_texts.h -- the game's texts about its controls, in one place: the help view's lines,
// the hint over the floor at an evening's first play, the closing picture's line, the actions'
// names and the keys' names as the game shows them. Every line that names keys names the keys
// bound now; every text is in the language in force (runtime/language.h).
//
// The title menu's views, the hint and the closing picture draw these texts on the menu's bars;
// a line too wide for its bar (with very long key names bound) is cut to fit.
#pragma once

#include <vector>

#include "runtime/actions.h"
#include "runtime/strings.h"

enum TControlText : int {
    TEXT_PRESS_KEY,  // a key cell waiting for its key
    TEXT_NO_KEY,     // an action or a slot without a key
    TEXT_OR,         // between two keys of an action
    TEXT_ARROW_KEYS, // the four arrow keys, each walking its own way
    TEXT_COUNT
};
TString control_text(TControlText text);
TString action_label(TAction action);     // "Nach links gehen"
TString key_label(int code);              // "Leertaste", "Pfeil links", "A"; TEXT_NO_KEY for 0
TString action_keys_text(TAction action); // the action's keys: "Pfeil links oder A"
// The keys that walk, shortest first: "Pfeiltasten oder W A S D" while each arrow key walks its
// own way, else each direction's keys (up, left, down, right).
TString walk_keys_text();

// A line of text on a menu row.
struct TTextRow {
    int row;
    TString text;
};
std::vector<TTextRow> help_rows(); // the help view: what the evening is about, and every control
std::vector<TTextRow> hint_rows(); // over the floor at the first play: walking, serving, the menu
TTextRow closing_row();            // on the closing picture: the way back to the menu
// The text as a long bar shows it: cut, with "...", where it is wider than the bar's table.
TString fitted_to_long_bar(const TString& text);
