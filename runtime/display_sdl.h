// display_sdl.h -- what the two SDL platforms share of the window code beyond the contract, and
// what each of them provides to it.
#pragma once

#include <vector>

#include "runtime/upscale.h"

// Maps a pointer position in window coordinates to game pixels (at every scale, and full screen).
void display_window_to_game(int wx, int wy, int* gx, int* gy);
// Warps the pointer to a position in game pixels; the window system then reports the move.
void display_move_pointer(int x, int y);
unsigned display_window_id(); // the open window's SDL id; 0 when none is open
void display_exposed(); // the window system lost what the window showed: the next present shows all

// Provided by each platform (platform_sdl.cpp, platform_script.cpp):
// Starts SDL's video, once: the program's on a real screen only, the tests' offscreen. False when
// it cannot start (the program's platform then ends the program, having said why).
bool display_start_video();
// The OpenGL profile the platform's contexts are asked for (an SDL_GL_CONTEXT_PROFILE_* value): the
// compatibility profile on the desktop; 0, none, in the browser, whose WebGL takes no profile.
int display_context_profile();
// The SDL window flags that show a new window full screen (`fullscreen`) or not: the desktop's
// full-screen mode on the desktop; none in the browser, where the page itself shows the canvas full
// screen (asked here) and the canvas keeps the picture's size.
unsigned display_window_flags(bool fullscreen);
// Whether the screen shows a presented frame only once the program has gone on (a browser shows
// the canvas when the page yields, after the next frame's clearing and drawing have begun): the
// picture is then drawn offscreen at every size, and presenting draws it onto the screen.
bool display_shows_frames_later();
// The part of the screen that a window may take (the desktop without its panels); false when it
// is not known.
bool display_usable_area(int* width, int* height);
// Whether the current window's back buffer keeps what was drawn into it when it is shown by
// display_show_parts rather than swapped, so that a present may draw only what changed.
bool display_keeps_back_buffer();
// The size of the window's back buffer as the window system has it, which the renderer takes at
// each swap; a present after a change of it draws all and swaps.
void display_buffer_size(int* width, int* height);
// Shows the parts of the back buffer (window pixels, y downward from the top of a drawable
// `drawable_height` high) in the window.
void display_show_parts(const std::vector<TScreenRect>& parts, int drawable_height);
