// menu_bars.h -- the bars every menu screen is made of, the colours of their text, and the
// menu's pictures.
//
// The title menu loads the pictures on every entry and draws its main view with menu_button; the
// highscore and settings views draw with the same bars, and the name entry over the closing
// picture shows its bar with menu_long_text_line.
#pragma once

#include "runtime/graphics.h"
#include "runtime/strings.h"

// The colour of a bar's text: black for every label, dark red for an entry saved in this run.
struct TTextColor {
    int r, g, b;
};
inline constexpr TTextColor label_color{0, 0, 0};
inline constexpr TTextColor saved_entry_color{139, 0, 0};

extern TImagePtr menu_images[2]; // the bars' ends: [0] "gfx/bak3.png", [1] "gfx/bak4.png"
extern TImagePtr volume_image;   // "gfx/vol.png", the frame of the volume slider

// Draws a bar with its label on menu row `row` (y = 32 row); style 0 centres the label, any
// other style puts it at x = 128. Returns 1 if it was clicked in this frame: the pointer is in
// the band of the row (y to y + 32, any x) and the left button was pressed since the last query.
int menu_button(const TString& label, int row, int style);
// A shorter bar with centred text, no hover, no click.
void menu_text_line(const TString& text, int row, TTextColor color = label_color);
// The same on a button's long bar. The text is placed as a whole, but only its first `shown`
// characters are drawn (all of them when `shown` is negative): a blinking cursor at its end does
// not move the rest.
void menu_long_text_line(const TString& text, int row, int shown = -1);
int mouse_in_rect(int x, int y, int w, int h); // 1 if the pointer is strictly inside
void load_menu_images(); // the three menu pictures, loaded again on every entry into the menu
