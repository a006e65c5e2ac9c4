// window_parts_x11.cpp -- the program's platform on Linux: the back buffer shown in parts, without
// a swap, where the window is an X11 one and the renderer is Mesa's software one
// (GLX_MESA_copy_sub_buffer), so that it keeps what was drawn into it and a present need draw only
// what changed. Elsewhere (Wayland, a hardware renderer, which swaps in step with the screen's
// refresh where asked to) the back buffer is swapped whole.
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "runtime/display_sdl.h"

namespace {

// The GLX functions, as SDL's loaded OpenGL library hands them out.
using TQueryExtensions = const char* (*)(Display* display, int screen);
using TCopySubBuffer = void (*)(Display* display, unsigned long drawable, int x, int y, int width,
                                int height);

// The current window's X display and window; false for a window of another window system.
bool x11_window(Display** display, Window* drawable) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    *display = info.info.x11.display;
    *drawable = info.info.x11.window;
    return true;
}

// Whether the extension list holds `name` as a whole word.
bool lists(const char* extensions, const char* name) {
    size_t length = std::strlen(name);
    for (const char* at = extensions; at && (at = std::strstr(at, name)); at += length)
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

bool software_renderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && (std::strncmp(renderer, "llvmpipe", 8) == 0 ||
                        std::strncmp(renderer, "softpipe", 8) == 0);
}

} // namespace

bool display_keeps_back_buffer() {
    Display* display;
    Window drawable;
    if (!x11_window(&display, &drawable) || !software_renderer()) return false;
    auto query =
        reinterpret_cast<TQueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    return query && SDL_GL_GetProcAddress("glXCopySubBufferMESA") &&
           lists(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer");
}

// The window's size as the X server has it: SDL's own idea of it can differ (a full-screen
// window without a window manager stays as it was created).
void display_buffer_size(int* width, int* height) {
    Display* display;
    Window drawable, root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    if (x11_window(&display, &drawable))
        XGetGeometry(display, drawable, &root, &x, &y, &w, &h, &border, &depth);
    *width = int(w);
    *height = int(h);
}

void display_show_parts(const std::vector<TScreenRect>& parts, int drawable_height) {
    Display* display;
    Window drawable;
    if (parts.empty() || !x11_window(&display, &drawable)) return;
    static auto copy =
        reinterpret_cast<TCopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // One copy of the rectangle around them all, in GL's window coordinates (rows from the
    // bottom), within the back buffer: each copy waits for the renderer and costs a request to
    // the X server, and the back buffer holds the picture everywhere.
    int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
    for (const TScreenRect& p : parts) {
        left = std::min(left, p.x), right = std::max(right, p.x + p.width);
        bottom = std::min(bottom, drawable_height - p.y - p.height);
        top = std::max(top, drawable_height - p.y);
    }
    int width, height;
    display_buffer_size(&width, &height);
    left = std::max(left, 0), bottom = std::max(bottom, 0);
    right = std::min(right, width), top = std::min(top, height);
    if (left < right && bottom < top)
        copy(display, drawable, left, bottom, right - left, top - bottom);
}
