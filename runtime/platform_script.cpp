// platform_script.cpp -- the test platform: virtual clock, scripted events, offscreen drawing.
#define GL_GLEXT_PROTOTYPES
#include "runtime/platform_script.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <deque>

#include "runtime/display_sdl.h"
#include "runtime/events.h"
#include "runtime/graphics.h"
#include "runtime/pad_sdl.h"
#include "runtime/platform.h"

// The offscreen driver gives a GL context with no display; set before SDL starts its video.
static const bool offscreen_driver = SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
// Tests are silent: SDL's dummy audio device mixes into nothing. A test that listens names
// another driver in SDL_AUDIODRIVER, which takes precedence over this hint.
static const bool dummy_audio = SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
// The offscreen window never has the keyboard focus, without which SDL drops a pad's presses.
static const bool pads_unfocused = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

static int clock_ms;                                 // the virtual millisecs
static int usable_width = 1024, usable_height = 768; // the screen a window may take
static int tick_period;                              // 0 until the game starts its tick
static int next_tick;                                // virtual time of the next tick
static long waits;                                   // waits for a tick so far
static std::deque<std::function<void()>> pending;    // queued events, delivered at the next poll
static std::function<void()> wait_hook;              // the test's per-wait callback
static std::vector<SDL_Joystick*> script_pads;       // by pad number; null once pulled out

static void queue(std::function<void()> event) {
    pending.push_back(std::move(event));
}

void script_key_press(int code) {
    queue([code] { event_key_down(code, false); });
}
void script_key_release(int code) {
    queue([code] { event_key_up(code); });
}
void script_mouse_move(int x, int y) {
    queue([x, y] { event_mouse_move(x, y); });
}
void script_mouse_press(int b) {
    queue([b] { event_mouse_down(b); });
}
void script_mouse_release(int b) {
    queue([b] { event_mouse_up(b); });
}
void script_tap(int code) {
    script_key_press(code);
    script_key_release(code);
}
void script_char(int code) {
    queue([code] { event_char(code); });
}
void script_click(int x, int y) {
    script_mouse_move(x, y);
    script_mouse_press(1);
    script_mouse_release(1);
}
void script_focus(bool gained) {
    queue([gained] { event_focus(gained); });
}
void script_close_window() {
    queue([] { event_quit_request(); });
}

int script_pad_plug(bool known) {
    (void)pads_unfocused;
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = known ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = known ? SDL_CONTROLLER_AXIS_MAX : 2;
    desc.nbuttons = known ? SDL_CONTROLLER_BUTTON_MAX : 4;
    desc.vendor_id = known ? 0 : 0x1234;
    desc.product_id = known ? 0 : 0x5678;
    desc.name = known ? "scripted pad" : "scripted joystick";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    script_pads.push_back(SDL_JoystickOpen(index));
    return int(script_pads.size()) - 1;
}

std::string script_pad_guid(int pad) {
    char text[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(script_pads[size_t(pad)]), text, sizeof text);
    return text;
}

void script_pad_button(int pad, int button, bool down) {
    SDL_JoystickSetVirtualButton(script_pads[size_t(pad)], button, down ? 1 : 0);
}

void script_pad_axis(int pad, int axis, int value) {
    SDL_JoystickSetVirtualAxis(script_pads[size_t(pad)], axis, Sint16(value));
}

void script_pad_unplug(int pad) {
    SDL_Joystick*& joystick = script_pads[size_t(pad)];
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

void script_set_clock(int ms) {
    clock_ms = ms;
}
void script_advance_clock(int ms) {
    clock_ms = int(unsigned(clock_ms) + unsigned(ms));
}
long script_waits() {
    return waits;
}
void script_on_wait(std::function<void()> hook) {
    wait_hook = std::move(hook);
}

void script_display_area(int width, int height) {
    usable_width = width;
    usable_height = height;
}

// A w x h block of the framebuffer bound for reading at (x, y), y downward from the top of a
// surface `top` pixels high whose bottom-left corner is GL's (0, 0); RGBA rows, top row first.
static std::vector<uint32_t> read_rows(int x, int y, int w, int h, int top) {
    std::vector<uint32_t> rows(size_t(w) * size_t(h));
    std::vector<uint32_t> flipped(rows.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, top - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) rows[size_t(r) * w + c] = flipped[size_t(h - 1 - r) * w + c];
    return rows;
}

std::vector<uint32_t> script_read_pixels(int x, int y, int w, int h) {
    flush_drawing();  // image draws are batched: send them before reading
    GLint picture[4]; // the viewport is the picture, in the framebuffer it is drawn into
    glGetIntegerv(GL_VIEWPORT, picture);
    return read_rows(x, y, w, h, picture[3]);
}

void script_window_size(int* width, int* height) {
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), width, height);
}

std::vector<uint32_t> script_read_window(int x, int y, int w, int h) {
    int dw, dh;
    script_window_size(&dw, &dh);
    GLint picture_framebuffer; // where the picture is drawn: the back buffer or its own
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &picture_framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    std::vector<uint32_t> rows = read_rows(x, y, w, h, dh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(picture_framebuffer));
    return rows;
}

uint32_t script_pixel(int x, int y) {
    uint32_t p = script_read_pixels(x, y, 1, 1)[0];
    const auto* b = reinterpret_cast<const unsigned char*>(&p);
    return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
}

bool display_start_video() {
    (void)offscreen_driver;
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::fprintf(stderr, "zedoria: cannot open the display: %s\n", SDL_GetError());
    return false;
}

bool display_usable_area(int* width, int* height) {
    *width = usable_width;
    *height = usable_height;
    return true;
}

// The offscreen surface is a pbuffer, whose swap leaves it as it is.
bool display_keeps_back_buffer() {
    return true;
}

void display_buffer_size(int* width, int* height) {
    script_window_size(width, height);
}

void display_show_parts(const std::vector<TScreenRect>&, int) {
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

int platform_millisecs() {
    return clock_ms;
}
void platform_sleep(int ms) {
    script_advance_clock(ms > 0 ? ms : 0);
}

void platform_start_ticks(int period_ms) {
    tick_period = period_ms;
    next_tick = clock_ms + period_ms;
}

// The real window system reports a warped pointer as a move; so does the script, at the next poll.
void platform_move_pointer(int x, int y) {
    script_mouse_move(x, y);
}

void platform_poll_events() {
    (void)dummy_audio;
    while (!pending.empty()) {
        auto event = std::move(pending.front());
        pending.pop_front();
        event();
    }
    // SDL's queue holds only what the scripted pads caused; without them it is left alone.
    SDL_Event e;
    if (!script_pads.empty())
        while (SDL_PollEvent(&e)) pad_event(e);
    // Every tick whose time has come arrives at once, as queued timer messages would.
    while (tick_period && clock_ms - next_tick >= 0) {
        next_tick += tick_period;
        event_timer_tick();
    }
}

void platform_wait_events() {
    // The offscreen surface's swap hands nothing to the software renderer, which then queues the
    // work of frame after frame (hundreds of megabytes in a long evening); finish each frame here.
    glFinish();
    ++waits;
    if (wait_hook) wait_hook();
    if (tick_period && clock_ms - next_tick < 0) clock_ms = next_tick;
    platform_poll_events();
}

void script_complete_wait() {
    if (tick_period && clock_ms - next_tick < 0) clock_ms = next_tick;
    platform_poll_events();
}

void platform_exit(int status) {
    throw TProgramEnd{status};
}

void platform_fail(const char* line) {
    std::fprintf(stderr, "%s\n", line);
    platform_exit(1);
}
