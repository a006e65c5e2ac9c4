// upscale.h -- the game's picture shown larger than it is drawn.
//
// The game always draws its picture at its own size. Where the screen shows it larger (a window at
// 2x or 3x, full screen), it is drawn into a texture of its own size (a framebuffer object), and
// presenting draws that texture over the picture's place on the screen: nearest-neighbour at whole
// scales, so that every scale shows exactly the pixels of the 1x picture, sampled by the shader
// that only samples, which Mesa's software renderer runs on its fast path. Where the back buffer
// keeps what was drawn into it, a present draws again only the blocks of the picture that changed
// since the last one (read back and compared), which on a software renderer costs far less than
// the whole window. A renderer without framebuffer objects draws the picture into the bottom-left
// corner of the back buffer, and presenting copies that corner into a texture first. A 1x window
// is presented as drawn. display_sdl.cpp uses it.
#pragma once

#include <vector>

// A rectangle of the drawable in pixels, y downward from its top-left corner.
struct TScreenRect {
    int x, y, width, height;
};

// The largest whole scale (at least 1) of a width x height picture whose window fits into the
// usable area of the screen (the desktop without its panels), with room for the title bar and the
// frame that the window system adds around it.
int whole_window_scale(int usable_width, int usable_height, int width, int height);
// Where a width x height picture lands on a drawable: all of it when the drawable has the
// picture's aspect (a window at any scale), else the largest centred rectangle of that aspect.
TScreenRect picture_place(int drawable_width, int drawable_height, int width, int height);
// For a new context whose drawable is not the picture's size: from now on the picture is drawn
// into a texture of width x height where the renderer has framebuffer objects.
void draw_picture_offscreen(int width, int height);
bool picture_offscreen(); // the picture is drawn into a texture of its own
// Draws the width x height picture scaled onto `place` of the window's back buffer, the rest of
// it black, and turns back to where the picture is drawn. With `kept` (the back buffer still
// holds what the last present drew into it) and the picture offscreen, only what changed since
// is drawn. Returns the parts of the back buffer drawn; the whole drawable when all was drawn.
// The GL state that drawing relies on is left as it was.
const std::vector<TScreenRect>& upscale_frame(int width, int height, TScreenRect place,
                                              int drawable_width, int drawable_height, bool kept);
void upscale_forget(); // frees the picture's texture and framebuffer; called before the context
                       // goes
