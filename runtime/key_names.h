// key_names.h -- the names of the keys as a person reads and writes them in a settings file:
// "Left", "A", "Space", "F5", "Keypad7", "LeftShift".
//
// The key bindings of the game's settings file are written and read with them; a key without a
// name cannot be bound. The names are the same on every keyboard layout, as the key codes are.
#pragma once

#include "runtime/strings.h"

TString key_name(int code);             // the key's name; "" for a code without one
int key_with_name(const TString& name); // the code named (upper or lower case alike); 0 for none
