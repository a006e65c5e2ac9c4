// platform_sdl_linux.cpp -- the program's platform on Linux: SDL's video on a desktop (X11 or
// Wayland) only, and the machine's own millisecond clock.
#include <SDL2/SDL.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/display_sdl.h"
#include "runtime/platform.h"

// SDL's drivers that show a window on a desktop, with the variable that names their display.
// Its other drivers show nothing (offscreen, dummy) or take over a console; the program never
// runs on unseen.
static const struct {
    const char* driver;
    const char* variable;
} desktop_drivers[] = {
    {"x11", "DISPLAY"},
    {"wayland", "WAYLAND_DISPLAY"},
};

// Why no desktop driver started: the display variables unset, or those set not answering.
static std::string no_display_reason() {
    std::string set;
    for (const auto& d : desktop_drivers)
        if (const char* value = std::getenv(d.variable); value && *value)
            set += (set.empty() ? "" : " or ") + std::string(d.variable) + "=" + value;
    return set.empty() ? "DISPLAY and WAYLAND_DISPLAY are unset" : "cannot connect to " + set;
}

// Tries the desktop drivers in SDL's own order, each only where its display is named (and over
// an SDL_VIDEODRIVER of the environment, which could name an invisible one).
static bool start_desktop_video() {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        for (const auto& d : desktop_drivers) {
            const char* value = std::getenv(d.variable);
            if (std::strcmp(SDL_GetVideoDriver(i), d.driver) != 0 || !value || !*value) continue;
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, d.driver, SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        }
    return false;
}

// A game without a screen can neither be played nor left: it says why and ends at once.
bool display_start_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO) || start_desktop_video()) return true;
    std::string line =
        "zedoria: cannot open a window: no graphical display found (" + no_display_reason() + ")";
    platform_fail(line.c_str());
}

void platform_fail(const char* line) {
    std::fprintf(stderr, "%s\n", line);
    platform_exit(1);
}

// The machine's own millisecond counter since it started (suspended time included), so that the
// clock seeds the generator differently in every run. Wraps as a 32-bit int, as the game's
// due-time comparisons expect.
int platform_millisecs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return int(uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u));
}
