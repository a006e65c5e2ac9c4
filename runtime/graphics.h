// graphics.h -- the game's 2D layer: the display, the drawing state, images and lines.
//
// Start-up opens the display once; every frame the game draws, then calls present_frame(-1),
// clear_screen() and wait_timer(). Images are PNG pictures of one or more equal frames with a
// handle, the point that lands on the draw position, loaded through runtime/image_loading.h. A
// null image draws nothing.
#pragma once

#include "runtime/image_loading.h"
#include "runtime/strings.h"

extern TString window_title; // the title of the window opened by open_graphics

// Opens the display (depth 0: a window; non-zero: full screen) and resets the drawing state and
// the loading settings to their defaults. Returns false when no display could be created.
bool open_graphics(int width, int height, int depth, int hz, int flags);
void present_frame(int sync);        // -1 paced, 0 immediate, 1 with vertical retrace
void clear_screen();                 // fills the back buffer with the clear colour
void set_color(int r, int g, int b); // components clamped to 0..255; tints images and glyphs
void set_blend(int mode);            // 1 alpha test, 2 replace, 3 alpha blend, 4 add, 5 multiply
void set_scale(float x, float y);    // scales images (with their handles), lines and text
void draw_image(const TImage* image, float x, float y, int frame);
void draw_line(float x1, float y1, float x2, float y2, int last_pixel);
// Image draws are collected and sent to the renderer in batches; this sends what is queued (the
// runtime does it itself before clearing and presenting; tests call it before reading pixels).
void flush_drawing();
