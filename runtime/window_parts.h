// window_parts.h -- showing parts of a window's back buffer without swapping it, where the window
// system offers that: X11 with GLX_MESA_copy_sub_buffer, on Mesa's software renderers
// (window_parts_x11.cpp). The back buffer then keeps what was drawn into it, and a present need
// draw only what changed. The program's platform (platform_sdl.cpp) uses it.
#pragma once

#include <vector>

#include "runtime/upscale.h"

struct SDL_Window;

// Whether parts of the window's back buffer can be shown: an X11 window, the extension, and a
// software renderer (a hardware one swaps, in step with the screen's refresh where asked to).
bool window_shows_parts(SDL_Window* window);
// The window's size as the X server has it, which the renderer's back buffer takes at each swap
// (SDL's own idea of it can differ: a full-screen window without a window manager stays as it was
// created).
void window_buffer_size(SDL_Window* window, int* width, int* height);
// Copies the parts of the back buffer onto the window; in window pixels, y downward from the top
// of a drawable `drawable_height` pixels high (SDL's idea of it, by which they were drawn).
void show_window_parts(SDL_Window* window, const std::vector<TScreenRect>& parts,
                       int drawable_height);
