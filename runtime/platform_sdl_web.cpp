// platform_sdl_web.cpp -- the program's platform in the browser: SDL's video on the page's canvas
// (WebGL), the page's clock, the frame wait that yields to the browser, and the end of the game,
// which a page cannot have: the page shows that the game has ended.
//
// The game's loops stay as they are: waiting for the next tick sleeps with emscripten_sleep
// (ASYNCIFY), so the browser draws the canvas, runs its events and the sound between two frames.
#include <SDL2/SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "runtime/display_sdl.h"
#include "runtime/events.h"
#include "runtime/platform.h"
#include "runtime/platform_sdl.h"

namespace {

int tick_period;  // the tick's period in milliseconds; 0 before platform_start_ticks
int next_tick_at; // platform_millisecs when the next tick is due

} // namespace

// The page's own keyboard element is the canvas, which takes the keys once clicked
// (packaging/web/shell.html), so that the page's other parts keep theirs.
bool display_start_video() {
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::string line = std::string("zedoria: cannot open the canvas: ") + SDL_GetError();
    platform_fail(line.c_str());
}

int display_context_profile() {
    return 0;
}

// The page shows the canvas full screen itself, scaled to fit (packaging/web/shell.html): the
// browser lets a page do so only for a while after a key or a click, which F11 and the settings'
// switch are.
unsigned display_window_flags(bool fullscreen) {
    EM_ASM(
        {
            if (Module.zedoriaFullScreen) Module.zedoriaFullScreen($0);
        },
        fullscreen);
    return 0;
}

// The page shows the canvas when it yields to the browser, after the next frame has begun.
bool display_shows_frames_later() {
    return true;
}

// The canvas keeps the picture's own size; the page shows it at the largest whole scale that fits
// the browser's window, and SDL maps the pointer back to the canvas's pixels.
bool display_usable_area(int*, int*) {
    return false;
}

// The page's clock: the calendar time at the first call, advanced by the page's monotonic clock,
// so that the clock seeds the generator differently on every visit and never steps back. Wraps as
// a 32-bit int, as the game's due-time comparisons expect.
int platform_millisecs() {
    static const double start = emscripten_date_now() - emscripten_get_now();
    return int(unsigned(static_cast<unsigned long long>(start + emscripten_get_now())));
}

void platform_sleep(int ms) {
    if (ms > 0) emscripten_sleep(unsigned(ms));
}

void platform_start_ticks(int period_ms) {
    sdl_start();
    tick_period = period_ms;
    next_tick_at = platform_millisecs() + period_ms;
}

// Sleeps until the tick is due, then counts it: the browser runs in between. A frame that took
// longer than a period ticks at once and schedules the next one period later, as the desktop's
// timer neither catches up.
void platform_wait_events() {
    sdl_start();
    if (tick_period == 0) { // no tick to wait for: a little time for the page, then the events
        emscripten_sleep(1);
        platform_poll_events();
        return;
    }
    int wait = next_tick_at - platform_millisecs();
    if (wait > 0) emscripten_sleep(unsigned(wait));
    platform_poll_events();
    int now = platform_millisecs();
    if (now - next_tick_at < 0) return;
    next_tick_at =
        now - next_tick_at >= tick_period ? now + tick_period : next_tick_at + tick_period;
    event_timer_tick();
}

// The page cannot close: the game stops and the page says so, with a way to start again
// (zedoriaEnded in packaging/web/shell.html); a game that could not start says why instead.
void platform_exit(int status) {
    platform_close_display();
    EM_ASM(
        {
            if (Module.zedoriaEnded) Module.zedoriaEnded($0);
        },
        status);
    emscripten_force_exit(status);
}

// The line goes to the browser's console; the page says in its own words that the game cannot
// start here, which in a browser is for want of WebGL.
void platform_fail(const char* line) {
    std::fprintf(stderr, "%s\n", line);
    platform_exit(1);
}
