// menu_focus.h -- the bar chosen with the keyboard or a pad in the title menu's views.
//
// Every frame the title menu reads the steering presses (focus_begin_frame), draws its view, and
// then moves the highlight among the targets that view drew (focus_end_frame). menu_button and
// the key cells of the "Steuerung" view show each of their targets here. Until Up or Down is
// pressed the pointer leads: the menu looks and acts exactly as with the mouse alone. Moving the
// mouse hands the lead back to the pointer, and the highlight then follows the hovered bar.
#pragma once

void focus_enter_menu();          // a new call of the title menu: no highlight, presses forgotten
void focus_begin_frame(int view); // start of a frame showing `view` (a menu_mode): reads presses
void focus_end_frame();           // end of the frame: moves the highlight among the targets drawn
// Shows a target: cell `cell` of the bar on menu row `row` (bars of one target have cell 0);
// `pointer_over`: the pointer is on it. Returns whether it shows as hovered: while keys lead the
// highlighted target does, else the one under the pointer.
bool focus_show(int row, int cell, bool pointer_over);
bool focus_chosen(int row, int cell); // Enter, Space or the pad's A chose this target in this frame
int focus_steps(
    int row);      // Right minus Left presses in this frame while the bar on `row` is highlighted
bool focus_back(); // Escape or the pad's B in this frame (the menu's tick sounds)
bool focus_help(); // F1 in this frame
// While a key cell waits for its key, the other keys are that key: only Escape, the pad's B and
// F1 are steering, and every other press still unread at the frame's end is forgotten.
void focus_wait_for_key(bool on);
