// platform_sdl_desktop.cpp -- what the program's platform does alike on the desktop systems (Linux
// and Windows): the screen's usable area, the tick posted by SDL's timer thread, sleeping the
// thread, waiting on SDL's event queue, and ending the process.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "runtime/display_sdl.h"
#include "runtime/platform.h"
#include "runtime/platform_sdl.h"

bool display_usable_area(int* width, int* height) {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return false;
    *width = area.w;
    *height = area.h;
    return true;
}

void platform_sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Runs on SDL's timer thread: it only posts an event; the tick is counted on the main thread.
static Uint32 post_tick(Uint32 interval, void*) {
    SDL_Event e{};
    e.type = sdl_tick_event;
    SDL_PushEvent(&e);
    return interval;
}

void platform_start_ticks(int period_ms) {
    sdl_start();
    if (sdl_tick_event == (Uint32)-1) sdl_tick_event = SDL_RegisterEvents(1);
    SDL_AddTimer(Uint32(period_ms), post_tick, nullptr);
}

void platform_wait_events() {
    sdl_start();
    SDL_Event e;
    if (SDL_WaitEvent(&e)) sdl_deliver(e);
    platform_poll_events();
}

// The display is closed first, while the renderer is known to be idle, rather than by SDL's and
// Xlib's exit handlers (see platform_close_display).
void platform_exit(int status) {
    platform_close_display();
    std::exit(status);
}
