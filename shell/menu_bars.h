// menu_bars.h -- the bars every menu screen is made of, the colours of their text, and the
// menu's pictures.
//
// The title menu loads the pictures on every entry and draws its main view with menu_button; the
// highscore, settings, help and keys views draw with the same bars, and the name entry, the
// hint at an evening's first play and the line on the closing picture show theirs with
// menu_long_text_line. A button shows as hovered, and is clicked, with the pointer as always or
// with the keyboard or a pad through shell/menu_focus.h.
#pragma once

#include "runtime/graphics.h"
#include "runtime/strings.h"

// The colour of a bar's text: black for every label, dark red for an entry saved in this run.
struct TTextColor {
    int r, g, b;
};
inline constexpr TTextColor label_color{0, 0, 0};
inline constexpr TTextColor saved_entry_color{139, 0, 0};
inline constexpr TTextColor chosen_cell_color{139, 0, 0}; // the key cell hovered or waiting

// The width of the long bar's table tiles (x = 128 to 671), which its centred text stays on.
constexpr int LONG_BAR_TEXT_WIDTH = 544;

extern TImagePtr menu_images[2]; // the bars' ends: [0] "gfx/bak3.png", [1] "gfx/bak4.png"
extern TImagePtr volume_image;   // "gfx/vol.png", the frame of the volume slider

// Draws a bar with its label on menu row `row` (y = 32 row); style 0 centres the label, any
// other style puts it at x = 128. Returns 1 if it was clicked in this frame: the pointer is in
// the band of the row (y to y + 32, any x) and the left button was pressed since the last query,
// or the highlight is on it and Enter, Space or the pad's A was pressed.
int menu_button(const TString& label, int row, int style);
// The pieces of a button, for bars that hold more than one target: the bar with its seats and
// its label at x = 128, a text centred on x in the bar's colour, and the two guests of a hovered
// bar.
void draw_button_bar(const TString& label, int row);
void draw_bar_text(const TString& text, int centre_x, int row, TTextColor color);
void draw_row_guests(int row);
bool pointer_in_band(int row); // the pointer is in the row's band: y to y + 32, any x
// A shorter bar with centred text, no hover, no click.
void menu_text_line(const TString& text, int row, TTextColor color = label_color);
// The same on a button's long bar. The text is placed as a whole, but only its first `shown`
// characters are drawn (all of them when `shown` is negative): a blinking cursor at its end does
// not move the rest.
void menu_long_text_line(const TString& text, int row, int shown = -1);
int mouse_in_rect(int x, int y, int w, int h); // 1 if the pointer is strictly inside
void load_menu_images(); // the three menu pictures, loaded again on every entry into the menu
