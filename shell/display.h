// display.h -- the game's display: the 800 x 608 picture in a window or full screen, with the
// drawing state the game sets once and relies on, and the font every text is drawn with.
//
// Start-up opens the display once (full screen when the settings say so) and then loads the font;
// the settings open it again when the full-screen flag changes, and F11 opens the other kind.
#pragma once

#include "runtime/text.h"

extern TGlyphFontPtr ui_font;  // the font of every text of the game (null: the built-in font)
extern int display_fullscreen; // 1 while the open display is the full-screen one, 0 a window

// Opens the 800 x 608 display titled "Zedoria" (full screen when full_screen is non-zero; the
// other kind when that fails) and sets again the drawing state the game relies on: blend 3, mask
// colour (255, 0, 255) and ui_font. Where neither kind opens, the program says so and ends.
void open_game_display(int full_screen);
void load_ui_font(); // "C:/Windows/Fonts/LSans.ttf" at 12 pixels, smoothed, made the current font
