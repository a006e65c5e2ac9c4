// upscale.cpp -- the window's whole scale, the picture's place on the screen, and the picture
// drawn offscreen and shown scaled at every present, wholly or where it changed.
#define GL_GLEXT_PROTOTYPES
#include "runtime/upscale.h"

#include <GL/gl.h>
#include <GL/glext.h> // OpenGL 1.2 names, which Windows' gl.h (OpenGL 1.1) lacks

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "runtime/renderer.h"

namespace {

// Room that the window system takes around a window: its title bar and frame, in pixels.
constexpr int frame_width = 32, frame_height = 64;
// Side of the blocks, in picture pixels, in which a present finds what changed.
constexpr int BLOCK = 16;

GLuint picture_framebuffer; // where the picture is drawn; 0: the back buffer's corner
// The picture's texture: the framebuffer's colour buffer, or the copy of the back buffer's corner
// (made on first use); 0 when there is none.
GLuint picture_texture;
int texture_width, texture_height; // its size in texels
// The picture as the window shows it since the last present and as drawn now, BGRA, rows from the
// bottom (GL's order); shown_pixels is empty while the window shows something else.
std::vector<std::uint32_t> shown_pixels, drawn_pixels;
// Rectangles of the picture (rows from the bottom) that differ from what the window shows.
std::vector<TScreenRect> changes;
std::vector<TScreenRect> drawn_parts;   // what upscale_frame drew, in window pixels
std::vector<TBatchVertex> part_corners; // the quads that draw them, four corners each

// A texture for the picture, of width x height texels, in BGRA order: the one in which Mesa's
// software renderer draws and samples on its fast path.
void make_picture_texture(int width, int height) {
    picture_texture = create_texture(false, false);
    texture_width = width;
    texture_height = height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
}

// Copies the picture from the back buffer's corner into a texture of power-of-two size (what
// every renderer takes), made on first use.
void copy_picture(int width, int height) {
    if (!picture_texture || texture_width < width || texture_height < height) {
        upscale_forget();
        make_picture_texture(power_of_two_at_least(width), power_of_two_at_least(height));
    }
    bind_texture(picture_texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

// Whether the block of w x h pixels at (x, y) differs between the drawn and the shown picture.
bool block_changed(int width, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        size_t at = size_t(row) * size_t(width) + size_t(x);
        if (std::memcmp(&drawn_pixels[at], &shown_pixels[at], size_t(w) * 4) != 0) return true;
    }
    return false;
}

// Adds a changed run of blocks, joining it to the run of the block row below when it has the
// same columns.
void add_change(TScreenRect run) {
    for (TScreenRect& c : changes)
        if (c.x == run.x && c.width == run.width && c.y + c.height == run.y) {
            c.height += run.height;
            return;
        }
    changes.push_back(run);
}

// Reads the picture back and finds the blocks that changed since the last present: runs of
// changed blocks along each block row, joined downwards where they line up. Everything has
// changed when the window shows something else.
void find_changes(int width, int height) {
    drawn_pixels.resize(size_t(width) * size_t(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, drawn_pixels.data());
    changes.clear();
    if (shown_pixels.size() != drawn_pixels.size()) {
        changes.push_back({0, 0, width, height});
    } else {
        for (int y = 0; y < height; y += BLOCK) {
            int h = std::min(BLOCK, height - y), run = -1;
            for (int x = 0; x < width; x += BLOCK) {
                bool changed = block_changed(width, x, y, std::min(BLOCK, width - x), h);
                if (changed && run < 0) run = x;
                if (!changed && run >= 0) add_change({run, y, x - run, h});
                if (!changed) run = -1;
            }
            if (run >= 0) add_change({run, y, width - run, h});
        }
    }
    std::swap(shown_pixels, drawn_pixels);
}

// Queues the quad that shows the picture's rectangle `r` (rows from the bottom) at its place, and
// notes the window pixels it covers. The projection maps the picture's pixels onto the viewport,
// which is the picture's place; GL's rows run bottom up, so the picture's top row is the texture's
// last.
void add_part(TScreenRect r, int width, int height, TScreenRect place) {
    float u0 = float(r.x) / float(texture_width), u1 = float(r.x + r.width) / float(texture_width);
    float v0 = float(r.y) / float(texture_height);
    float v1 = float(r.y + r.height) / float(texture_height);
    float x0 = float(r.x), x1 = float(r.x + r.width);
    float y0 = float(height - r.y - r.height), y1 = float(height - r.y);
    for (const TBatchVertex& v : {TBatchVertex{x0, y0, u0, v1, 255, 255, 255, 255},
                                  TBatchVertex{x1, y0, u1, v1, 255, 255, 255, 255},
                                  TBatchVertex{x1, y1, u1, v0, 255, 255, 255, 255},
                                  TBatchVertex{x0, y1, u0, v0, 255, 255, 255, 255}})
        part_corners.push_back(v);
    double sx = double(place.width) / width, sy = double(place.height) / height;
    int left = place.x + int(std::floor(x0 * sx)), right = place.x + int(std::ceil(x1 * sx));
    int top = place.y + int(std::floor(y0 * sy)), bottom = place.y + int(std::ceil(y1 * sy));
    drawn_parts.push_back({left, top, right - left, bottom - top});
}

// Draws the picture's changed rectangles (all of it when `all`) over its place, sampled by the
// shader that only samples. Between whole scales the picture is filtered, and a changed pixel
// shows in its neighbours too: the rectangles grow by one pixel on every side.
void draw_parts(int width, int height, TScreenRect place, bool all) {
    bool linear = place.width % width != 0 || place.height % height != 0;
    bind_texture(picture_texture);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    note_texture_filter(picture_texture, linear);
    part_corners.clear();
    if (all) {
        add_part({0, 0, width, height}, width, height, place);
    } else {
        for (TScreenRect r : changes) {
            if (linear) {
                int x0 = std::max(r.x - 1, 0), y0 = std::max(r.y - 1, 0);
                int x1 = std::min(r.x + r.width + 1, width),
                    y1 = std::min(r.y + r.height + 1, height);
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            add_part(r, width, height, place);
        }
    }
    draw_quads_at_once({picture_texture, linear, false, true}, part_corners);
}

} // namespace

int whole_window_scale(int usable_width, int usable_height, int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    int scale =
        std::min((usable_width - frame_width) / width, (usable_height - frame_height) / height);
    return std::max(scale, 1);
}

TScreenRect picture_place(int drawable_width, int drawable_height, int width, int height) {
    if ((long long)drawable_width * height == (long long)drawable_height * width)
        return {0, 0, drawable_width, drawable_height};
    double scale = std::min(double(drawable_width) / width, double(drawable_height) / height);
    int w = int(width * scale + 0.5), h = int(height * scale + 0.5);
    return {(drawable_width - w) / 2, (drawable_height - h) / 2, w, h};
}

void draw_picture_offscreen(int width, int height) {
    if (!framebuffer_objects_work()) return;
    make_picture_texture(width, height);
    glGenFramebuffers(1, &picture_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        upscale_forget(); // the back buffer's corner, copied at every present
        return;
    }
    // A window without alpha holds 255 there whatever is drawn; so does the picture. (A texture
    // without alpha would be as good, but Mesa's software renderer draws into none of those on
    // its fast path.)
    GLint window_alpha_bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &window_alpha_bits);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_framebuffer);
    if (window_alpha_bits == 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    }
}

bool picture_offscreen() {
    return picture_framebuffer != 0;
}

const std::vector<TScreenRect>& upscale_frame(int width, int height, TScreenRect place,
                                              int drawable_width, int drawable_height, bool kept) {
    drawn_parts.clear();
    bool fills = place.width == drawable_width && place.height == drawable_height;
    if (!picture_framebuffer && fills && place.width == width && place.height == height) {
        drawn_parts.push_back({0, 0, drawable_width, drawable_height}); // drawn where it is shown
        return drawn_parts;
    }
    GLint viewport[4], scissor[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    GLboolean scissor_test = glIsEnabled(GL_SCISSOR_TEST), alpha_test = glIsEnabled(GL_ALPHA_TEST);
    bool all = !kept || !picture_framebuffer;
    if (!picture_framebuffer) copy_picture(width, height);
    if (kept && picture_framebuffer) {
        find_changes(width, height);
        all = changes.size() == 1 && changes[0].width == width && changes[0].height == height;
    } else {
        shown_pixels.clear();
    }
    if (picture_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_ALPHA_TEST);
    if (all && !fills) {
        glClearColor(0, 0, 0, 1); // the borders beside the picture
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(place.x, drawable_height - place.y - place.height, place.width, place.height);
    draw_parts(width, height, place, all);
    if (all) drawn_parts.assign(1, {0, 0, drawable_width, drawable_height});
    if (picture_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, picture_framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (scissor_test) glEnable(GL_SCISSOR_TEST);
    if (alpha_test) glEnable(GL_ALPHA_TEST);
    return drawn_parts;
}

void upscale_forget() {
    if (picture_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &picture_framebuffer);
    }
    if (picture_texture) {
        glDeleteTextures(1, &picture_texture);
        bind_texture(0); // what GL has bound now; the name may come back for another texture
    }
    picture_framebuffer = 0;
    picture_texture = 0;
    shown_pixels.clear();
}
