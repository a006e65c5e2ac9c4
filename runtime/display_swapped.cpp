// display_swapped.cpp -- presenting where the window's back buffer is swapped whole and what it
// holds afterwards is undefined (Windows' OpenGL, the browser's WebGL canvas): every present draws
// all of the picture. Linux shows parts of a kept back buffer instead (window_parts_x11.cpp).
#include <SDL2/SDL.h>

#include "runtime/display_sdl.h"

bool display_keeps_back_buffer() {
    return false;
}

void display_buffer_size(int* width, int* height) {
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), width, height);
}

void display_show_parts(const std::vector<TScreenRect>&, int) {
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}
