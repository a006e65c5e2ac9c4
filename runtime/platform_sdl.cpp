// platform_sdl.cpp -- the program's platform: SDL's events, delivered to the runtime. Starting
// SDL's video, the machine's clock, the tick and how the program waits for it differ between
// systems: platform_sdl_linux.cpp and platform_sdl_windows.cpp (with platform_sdl_desktop.cpp),
// platform_sdl_web.cpp in the browser, chosen by the build.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "runtime/display_sdl.h"
#include "runtime/events.h"
#include "runtime/pad_sdl.h"
#include "runtime/platform.h"
#include "runtime/platform_sdl.h"
#include "runtime/strings.h"

Uint32 sdl_tick_event = (Uint32)-1;
static bool sdl_ready; // SDL's event and timer subsystems are running

void sdl_start() {
    if (sdl_ready) return;
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        std::fprintf(stderr, "zedoria: cannot start SDL: %s\n", SDL_GetError());
    std::atexit(SDL_Quit);
    sdl_ready = true;
}

// Windows virtual-key codes by SDL scancode, for the keys that have no code by position rule.
static int virtual_key(const SDL_Keysym& k) {
    SDL_Scancode s = k.scancode;
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return 112 + (s - SDL_SCANCODE_F1);
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return 97 + (s - SDL_SCANCODE_KP_1);
    static const struct {
        SDL_Scancode scancode;
        int code;
    } table[] = {
        {SDL_SCANCODE_0, '0'},
        {SDL_SCANCODE_KP_0, 96},
        {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_PAUSE, 19},
        {SDL_SCANCODE_CAPSLOCK, 20},
        {SDL_SCANCODE_ESCAPE, 27},
        {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, 34},
        {SDL_SCANCODE_END, 35},
        {SDL_SCANCODE_HOME, 36},
        {SDL_SCANCODE_LEFT, 37},
        {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},
        {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_PRINTSCREEN, 44},
        {SDL_SCANCODE_INSERT, 45},
        {SDL_SCANCODE_DELETE, 46},
        {SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_PLUS, 107},
        {SDL_SCANCODE_KP_MINUS, 109},
        {SDL_SCANCODE_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, 111},
        {SDL_SCANCODE_NUMLOCKCLEAR, 144},
        {SDL_SCANCODE_SCROLLLOCK, 145},
        {SDL_SCANCODE_LSHIFT, 160},
        {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162},
        {SDL_SCANCODE_RCTRL, 163},
        {SDL_SCANCODE_LALT, 164},
        {SDL_SCANCODE_RALT, 165},
        {SDL_SCANCODE_SEMICOLON, 186},
        {SDL_SCANCODE_EQUALS, 187},
        {SDL_SCANCODE_COMMA, 188},
        {SDL_SCANCODE_MINUS, 189},
        {SDL_SCANCODE_PERIOD, 190},
        {SDL_SCANCODE_SLASH, 191},
        {SDL_SCANCODE_GRAVE, 192},
        {SDL_SCANCODE_LEFTBRACKET, 219},
        {SDL_SCANCODE_BACKSLASH, 220},
        {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222},
    };
    for (const auto& entry : table)
        if (entry.scancode == s) return entry.code;
    return 0;
}

// Typed text arrives as UTF-8; the character queue takes one code per character.
static void deliver_text(const char* utf8) {
    for (char32_t code : utf8_to_code_points(utf8)) event_char(int(code));
}

void sdl_deliver(const SDL_Event& e) {
    int gx, gy;
    switch (e.type) {
    case SDL_KEYDOWN:
        event_key_down(virtual_key(e.key.keysym), e.key.repeat != 0);
        break;
    case SDL_KEYUP:
        event_key_up(virtual_key(e.key.keysym));
        break;
    case SDL_TEXTINPUT:
        deliver_text(e.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int b = e.button.button == SDL_BUTTON_LEFT     ? 1
                : e.button.button == SDL_BUTTON_RIGHT  ? 2
                : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                       : 0;
        if (b == 0) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
        down ? event_mouse_down(b) : event_mouse_up(b);
        break;
    }
    case SDL_MOUSEMOTION:
        display_window_to_game(e.motion.x, e.motion.y, &gx, &gy);
        event_mouse_move(gx, gy);
        break;
    case SDL_MOUSEWHEEL:
        event_mouse_wheel(e.wheel.y * 120);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != display_window_id()) break; // a window closed since
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) event_focus(true);
        // A window hidden (minimised, or the browser's tab left for another) has lost it too.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_HIDDEN)
            event_focus(false);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) display_exposed();
        break;
    case SDL_QUIT:
        event_quit_request();
        break;
    default:
        if (e.type == sdl_tick_event) event_timer_tick();
        pad_event(e);
        break;
    }
}

void platform_move_pointer(int x, int y) {
    display_move_pointer(x, y);
}

void platform_poll_events() {
    sdl_start();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl_deliver(e);
}
