// key_bindings.h -- the keys of the actions as "data/zedoria.cfg" keeps them: one line per action,
// "key.walk_left=Left,A", with the key names of runtime/key_names.h (",A" when only the second
// slot holds a key, nothing after the "=" when neither does).
//
// Start-up calls read_key_bindings once, after read_game_config; the "Steuerung" view saves the
// keys it shows with save_key_bindings on "Übernehmen".
#pragma once

#include "runtime/actions.h"
#include "runtime/strings.h"

// Takes each action's keys from its line. A missing line keeps the action's default keys, and so
// does a line that cannot be used (a name that is no key, F1 or F11, more than two keys, a key
// given twice or already given to another action by an earlier line), which is named once on
// standard error. A key that a line gives one action leaves the default keys of the others.
void read_key_bindings();
// Puts the keys in force and saves every action's line (every other line of the file stays).
// False after one line on standard error; the keys stay in force for this run.
bool save_key_bindings(const TBindings& keys);
TString binding_setting(TAction action);                      // "key.walk_left"
TString binding_value(const TBindings& keys, TAction action); // "Left,A"
