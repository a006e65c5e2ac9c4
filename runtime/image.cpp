// image.cpp -- pixmaps, masking, image creation, handles and the loading settings.
#include "runtime/image.h"

#include <algorithm>
#include <cstring>

#include "runtime/draw_context.h"

// Read by every image creation: the flags that IMAGE_DEFAULT stands for, the mask colour copied
// into each new image, and the switch apply_auto_mid_handle tests.
TLoadSettings load_settings;

// Every image created and not yet deleted. Never destroyed itself: the game's image tables are
// freed by static destructors at exit, in an order of their own.
static std::vector<const TImage*>& live_images() {
    // Allocated with new and never deleted, so TImageDeleter calls made by static destructors at
    // exit still find a live vector to erase from.
    static auto* images = new std::vector<const TImage*>;
    return *images;
}

int pixel_size(TPixelFormat format) {
    switch (format) {
    case TPixelFormat::grey:
    case TPixelFormat::alpha:
        return 1;
    case TPixelFormat::rgb:
    case TPixelFormat::bgr:
        return 3;
    case TPixelFormat::rgba:
    case TPixelFormat::bgra:
        return 4;
    }
    // Reached only by a value outside the enumeration.
    return 4;
}

bool carries_alpha(TPixelFormat format) {
    return format == TPixelFormat::alpha || format == TPixelFormat::rgba ||
           format == TPixelFormat::bgra;
}

TPixmap make_pixmap(int width, int height, TPixelFormat format) {
    TPixmap p;
    p.width = width;
    p.height = height;
    p.format = format;
    // Rows are padded to a multiple of 4 bytes: width 5 in rgb is 15 bytes, so the pitch is 16;
    // every byte starts at zero.
    p.pitch = (width * pixel_size(format) + 3) / 4 * 4;
    p.bytes.assign(size_t(p.pitch) * size_t(height), 0);
    return p;
}

// One pixel of any format as R, G, B, A.
static void read_rgba(const TPixmap& p, const std::uint8_t* s, std::uint8_t out[4]) {
    // Grey gives an opaque grey and alpha gives white with that alpha, so a coverage pixmap
    // becomes a white image that the draw colour can tint.
    switch (p.format) {
    case TPixelFormat::grey:
        out[0] = out[1] = out[2] = s[0], out[3] = 255;
        break;
    case TPixelFormat::alpha:
        out[0] = out[1] = out[2] = 255, out[3] = s[0];
        break;
    case TPixelFormat::rgb:
        out[0] = s[0], out[1] = s[1], out[2] = s[2], out[3] = 255;
        break;
    case TPixelFormat::bgr:
        out[0] = s[2], out[1] = s[1], out[2] = s[0], out[3] = 255;
        break;
    case TPixelFormat::rgba:
        std::memcpy(out, s, 4);
        break;
    case TPixelFormat::bgra:
        out[0] = s[2], out[1] = s[1], out[2] = s[0], out[3] = s[3];
        break;
    }
}

TPixmap to_rgba(const TPixmap& pixmap) {
    // Already-rgba pixmaps are returned as a copy; others are converted row by row, each side
    // stepping by its own pitch, since padding differs between formats.
    if (pixmap.format == TPixelFormat::rgba) return pixmap;
    TPixmap out = make_pixmap(pixmap.width, pixmap.height, TPixelFormat::rgba);
    int size = pixel_size(pixmap.format);
    for (int y = 0; y < pixmap.height; ++y) {
        const std::uint8_t* s = &pixmap.bytes[size_t(y) * pixmap.pitch];
        std::uint8_t* d = &out.bytes[size_t(y) * out.pitch];
        for (int x = 0; x < pixmap.width; ++x) read_rgba(pixmap, s + x * size, d + x * 4);
    }
    return out;
}

TPixmap copy_pixmap_cell(const TPixmap& source, int x, int y, int width, int height) {
    // The block from (x, y) must lie inside the source; the cell keeps the source's format and
    // gets its own padded pitch.
    TPixmap cell = make_pixmap(width, height, source.format);
    int size = pixel_size(source.format);
    for (int r = 0; r < height; ++r)
        std::memcpy(&cell.bytes[size_t(r) * cell.pitch],
                    &source.bytes[size_t(y + r) * source.pitch + size_t(x) * size],
                    size_t(width) * size);
    return cell;
}

static bool is_mask(const std::uint8_t* p, const TImage& image) {
    // Only the first three bytes are compared, so `p` must be in RGBA order (mask_pixmap passes
    // to_rgba output) and its alpha plays no part.
    return p[0] == image.mask_r && p[1] == image.mask_g && p[2] == image.mask_b;
}

// Mask-coloured pixels become transparent and take the average colour of their non-mask
// neighbours in the 3 x 3 block (so that filtering does not darken or tint cut-out edges);
// every other pixel becomes opaque.
static TPixmap mask_pixmap(const TPixmap& pixmap, const TImage& image) {
    // Averages read the unmodified input, so a pixel already turned transparent never feeds its
    // neighbours' averages.
    TPixmap in = to_rgba(pixmap);
    TPixmap out = make_pixmap(in.width, in.height, TPixelFormat::rgba);
    auto at = [](TPixmap& p, int x, int y) { return &p.bytes[size_t(y) * p.pitch + x * 4]; };
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            std::uint8_t* d = at(out, x, y);
            std::memcpy(d, at(in, x, y), 4);
            d[3] = 255;
            if (!is_mask(d, image)) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, in.height - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, in.width - 1); ++nx) {
                    const std::uint8_t* n = at(in, nx, ny);
                    if (is_mask(n, image)) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += n[c];
                    ++count;
                }
            // Integer averages: non-mask neighbours (10,20,30), (20,20,30) and (31,20,30) give
            // (20,20,30); a mask pixel with no non-mask neighbour becomes black, all with alpha 0.
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(count ? sum[c] / count : 0);
            d[3] = 0;
        }
    }
    return out;
}

void mask_frames(std::vector<TPixmap>& frames, const TImage& image) {
    for (TPixmap& f : frames)
        if ((image.flags & IMAGE_MASKED) && !carries_alpha(f.format)) f = mask_pixmap(f, image);
}

TImagePtr create_image_from_pixmaps(std::vector<TPixmap> frames, int flags) {
    // An image's frames share one size, so no frames, an empty first frame or any frame of a
    // different size gives null.
    if (frames.empty() || frames[0].width <= 0 || frames[0].height <= 0) return nullptr;
    for (const TPixmap& f : frames)
        if (f.width != frames[0].width || f.height != frames[0].height) return nullptr;
    TImagePtr image(new TImage);
    image->width = frames[0].width;
    image->height = frames[0].height;
    image->flags = flags == IMAGE_DEFAULT ? load_settings.default_flags : flags;
    // The mask colour is copied at creation, so a later set_mask_color does not change how this
    // image was masked.
    image->mask_r = load_settings.mask_r;
    image->mask_g = load_settings.mask_g;
    image->mask_b = load_settings.mask_b;
    mask_frames(frames, *image);
    image->pixmaps = std::move(frames);
    size_t n = image->pixmaps.size();
    image->renderer_frames.resize(n);
    // Every per-frame cache starts with generation 0, which display_generation (starting at 1 and
    // skipping 0) never equals, so move_page_frames leaves these entries alone until they are
    // recorded for the current display.
    image->frame_generations.assign(n, 0);
    image->mipmap_frames.resize(n);
    image->mipmap_generations.assign(n, 0);
    for (int axis = 0; axis < 2; ++axis) {
        image->strip_frames[axis].resize(n);
        image->strip_generations[axis].assign(n, 0);
    }
    // Registered so the whole-set walks below reach it; TImageDeleter removes it again.
    live_images().push_back(image.get());
    return image;
}

void apply_auto_mid_handle(TImage* image) {
    if (!image || !load_settings.auto_mid_handle) return;
    image->handle_x = float(image->width) * 0.5f;
    image->handle_y = float(image->height) * 0.5f;
}

void TImageDeleter::operator()(TImage* image) const {
    // Textures go first, and the image leaves the live list before it is freed, so no later walk
    // reads a deleted image.
    release_image_textures(image);
    std::erase(live_images(), image);
    delete image;
}

// Only images with a non-empty source_path lose their pixels; the returned count is the capacity
// released, and swapping with an empty vector frees the storage where clear() would keep it.
std::size_t let_go_of_decoded_pictures() {
    std::size_t bytes = 0;
    for (const TImage* image : live_images())
        if (!image->source_path.empty())
            for (TPixmap& pixmap : image->pixmaps) {
                bytes += pixmap.bytes.capacity();
                std::vector<std::uint8_t>().swap(pixmap.bytes);
            }
    return bytes;
}

// Frames recorded for an earlier display are skipped even when their texture number matches
// `from`; v_scale 0.5 turns v0 0.2 and v1 0.8 into 0.1 and 0.4.
void move_page_frames(unsigned from, unsigned to, float v_scale) {
    auto move = [&](TImageFrame& frame, unsigned generation) {
        if (frame.texture != from || generation != display_generation) return;
        frame.texture = to;
        frame.v0 *= v_scale;
        frame.v1 *= v_scale;
    };
    for (const TImage* image : live_images()) {
        for (size_t i = 0; i < image->renderer_frames.size(); ++i)
            move(image->renderer_frames[i], image->frame_generations[i]);
        for (int axis = 0; axis < 2; ++axis)
            for (size_t i = 0; i < image->strip_frames[axis].size(); ++i)
                move(image->strip_frames[axis][i], image->strip_generations[axis][i]);
        for (TTintedFrame& tinted : image->tinted_frames)
            move(tinted.renderer_frame, tinted.generation);
    }
}

std::size_t decoded_picture_bytes() {
    // Counts capacity rather than size, matching what let_go_of_decoded_pictures releases.
    std::size_t bytes = 0;
    for (const TImage* image : live_images())
        for (const TPixmap& pixmap : image->pixmaps) bytes += pixmap.bytes.capacity();
    return bytes;
}

void set_mask_color(int r, int g, int b) {
    load_settings.mask_r = r;
    load_settings.mask_g = g;
    load_settings.mask_b = b;
}

void set_auto_mid_handle(int on) {
    // Any non-zero value turns it on.
    load_settings.auto_mid_handle = on != 0;
}

void set_image_handle(TImage* image, float x, float y) {
    if (!image) return;
    image->handle_x = x;
    image->handle_y = y;
}

// A null image reports zero for width, height and frame count.
int image_width(const TImage* image) {
    return image ? image->width : 0;
}
int image_height(const TImage* image) {
    return image ? image->height : 0;
}
int image_frames(const TImage* image) {
    return image ? int(image->pixmaps.size()) : 0;
}
