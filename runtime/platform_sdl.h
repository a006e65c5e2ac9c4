// platform_sdl.h -- what the program's platform (platform_sdl.cpp, SDL's events) shares with the
// files of each system beside it: platform_sdl_desktop.cpp on Linux and Windows, which waits on
// SDL's timer thread, and platform_sdl_web.cpp in the browser, which yields to the page.
#pragma once

#include <SDL2/SDL.h>

// The SDL user event that counts one tick of the frame timer; (Uint32)-1 while no system posts one.
extern Uint32 sdl_tick_event;

void sdl_start(); // starts SDL's event and timer subsystems, once
// Hands one SDL event to the runtime's entry points (runtime/events.h): keys, text, the mouse, the
// window's focus, the close box, the tick and the pads.
void sdl_deliver(const SDL_Event& e);
