// display_desktop.cpp -- what a desktop's screen is to the window code (display_sdl.cpp), on Linux
// and Windows, for the program and the tests alike: contexts of the compatibility profile, SDL's
// own full screen, and a presented frame shown as it is presented. The browser's is in
// platform_sdl_web.cpp.
#include <SDL2/SDL.h>

#include "runtime/display_sdl.h"

int display_context_profile() {
    return SDL_GL_CONTEXT_PROFILE_COMPATIBILITY;
}

unsigned display_window_flags(bool fullscreen) {
    return fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

bool display_shows_frames_later() {
    return false;
}
