// input.h -- the game's view of keyboard, mouse and pads: polled state built from window events.
//
// Key codes are the Windows virtual-key codes (27 Escape, 32 Space, 37..40 arrows; Shift, Ctrl and
// Alt by side as 160..165). A pad (a game controller) is seen as a few inputs of its own, the same
// on every pad, held and pressed like keys. Every query first delivers the pending window events.
#pragma once

#include "runtime/strings.h"

enum : int {
    KEY_BACKSPACE = 8,
    KEY_ENTER = 13,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_F1 = 112,
    KEY_F11 = 122,
};

// The inputs of a pad: its A, B and Start buttons, and the four directions, each given by the
// d-pad and by the left stick pushed past a third of its way.
enum : int { PAD_A, PAD_B, PAD_START, PAD_LEFT, PAD_UP, PAD_RIGHT, PAD_DOWN, PAD_INPUTS };

int key_hit(int key);  // presses of the key since the last call; resets the count
int key_down(int key); // 1 while the key is held
void flush_keys();     // forgets key and pad hits and states and typed characters (not the mouse)
int mouse_x();         // pointer position in game pixels
int mouse_y();
int mouse_hit(int button);  // presses of button 1..3 since the last call; resets the count
int mouse_down(int button); // 1 while the button is held
int mouse_wheel();          // the wheel's total steps
int typed_char();        // the oldest typed character not yet read (its code, 1 to 0x10FFFF), or 0
int input_suspended();   // 1 after the application lost the focus, 0 after it regained it
int focus_lost();        // times the application lost the focus since the last call; resets
int pad_hit(int input);  // presses of a pad input on any pad since the last call; resets the count
int pad_down(int input); // 1 while a pad holds the input
int pad_removed();       // times a pad was pulled out since the last call; resets
// Takes pads from now on, those plugged in now and those plugged in later: the game controllers
// SDL knows, and those that `mapping_file` (SDL's gamecontrollerdb.txt format) maps, where that
// file exists. A file that cannot be read is named once on standard error.
void start_pads(const TString& mapping_file);
