// display.cpp -- opening the game's display and setting its drawing state; the game's font.
#include "shell/display.h"

#include <cstdio>

#include "runtime/clock.h"
#include "runtime/graphics.h"

TGlyphFontPtr ui_font;
int display_fullscreen = 0;

// What the game sets once and relies on afterwards; opening a display resets all of it.
static void set_game_drawing_state() {
    set_blend(3);
    set_mask_color(255, 0, 255);
    set_image_font(ui_font.get());
}

void open_game_display(int full_screen) {
    window_title = u"Zedoria";
    int depth = full_screen != 0 ? 32 : 0;
    bool opened = open_graphics(800, 608, depth, 60, 0);
    if (!opened) { // keep a display the player can see and leave
        std::fprintf(stderr, "zedoria: cannot open the %s, trying the %s\n",
                     depth ? "full-screen display" : "window",
                     depth ? "window" : "full-screen display");
        depth = 32 - depth;
        opened = open_graphics(800, 608, depth, 60, 0);
    }
    // Neither: a game without a display can neither be seen nor left, so it ends here.
    if (!opened)
        end_program_failed("zedoria: cannot open a window: neither the window nor the full-screen "
                           "display could be opened with OpenGL");
    display_fullscreen = depth != 0 ? 1 : 0;
    set_game_drawing_state();
}

void load_ui_font() {
    ui_font = load_image_font(u"C:/Windows/Fonts/LSans.ttf", 12, 4);
    set_image_font(ui_font.get());
}
