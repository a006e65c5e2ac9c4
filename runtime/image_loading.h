// image_loading.h -- pictures as the game holds them: the owning pointer, the load flags and the
// process-wide loading settings, the two loaders, and a loaded picture's handle, size and frames.
//
// The game reaches it through runtime/graphics.h, which draws the pictures; inside the runtime,
// image.h (what a picture is) builds on it, image.cpp and png_loader.cpp implement it. A loader
// that fails returns null; a null image draws nothing and reports 0 for its size.
#pragma once

#include <memory>

#include "runtime/strings.h"

struct TImage; // a picture of one or more frames (runtime/image.h)
struct TImageDeleter {
    void operator()(TImage* image) const;
};
using TImagePtr = std::unique_ptr<TImage, TImageDeleter>; // images are owned by their tables

enum : int {
    IMAGE_MASKED = 1,    // pixels of the mask colour become transparent (pictures without alpha)
    IMAGE_FILTERED = 2,  // bilinear sampling when magnified
    IMAGE_MIPMAPPED = 4, // trilinear sampling of a mipmap chain when minified
    IMAGE_DYNAMIC = 8,   // kept, no effect
    IMAGE_DEFAULT = -1,  // the default flags: 3 once a display is open
};

void set_mask_color(int r, int g, int b); // the colour made transparent by later loads
void set_auto_mid_handle(int on);         // later loads get their handle at their centre

TImagePtr load_image(const TString& path, int flags);
TImagePtr load_anim_image(const TString& path, int cell_width, int cell_height, int first_cell,
                          int cell_count, int flags); // null when the picture has too few cells
void set_image_handle(TImage* image, float x, float y);
int image_width(const TImage* image);  // frame width; 0 for null
int image_height(const TImage* image); // frame height; 0 for null
int image_frames(const TImage* image); // number of frames; 0 for null
