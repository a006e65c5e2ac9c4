// canvas.cpp -- the picture generator's RGB canvas, its shape primitives and the PNG writer.
#include "tools/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// Pixels are kept row by row, at index y * width + x, and the size is multiplied in size_t rather
// than int. Every pixel starts TRANSPARENT, so anything not drawn stays clear.
TCanvas::TCanvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height, TRANSPARENT) {}

// Reads outside the canvas return TRANSPARENT instead of indexing past the vector. That is why
// crop, scaled and outline can read beyond the edges and see clear pixels there.
TRgb TCanvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return TRANSPARENT;
    return pixels_[size_t(y) * width_ + x];
}

void TCanvas::set(int x, int y, TRgb c) {
    // Writes outside the canvas are dropped, so every primitive clips itself just by calling set
    // for each pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * width_ + x] = c;
}

void TCanvas::fill_rect(int x, int y, int w, int h, TRgb c) {
    // A zero or negative w or h draws nothing, because the loops never run.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void TCanvas::hline(int x1, int x2, int y, TRgb c) {
    // Both ends are included and their order does not matter: hline(5, 2, ...) sets x = 2 to 5,
    // which is four pixels.
    for (int i = std::min(x1, x2); i <= std::max(x1, x2); ++i) set(i, y, c);
}

void TCanvas::vline(int x, int y1, int y2, TRgb c) {
    for (int j = std::min(y1, y2); j <= std::max(y1, y2); ++j) set(x, j, c);
}

void TCanvas::line(int x1, int y1, int x2, int y2, TRgb c) {
    // dy is kept negative so that a single error term serves both axes. Tracing (0,0) to (3,1):
    // dx=3, dy=-1, err=2, which sets (0,0), (1,0), (2,1) and (3,1).
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x1, y1, c);
        // The end test comes after set, so the end point is always drawn and a zero-length line
        // gives one pixel.
        if (x1 == x2 && y1 == y2) return;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void TCanvas::thick_line(int x1, int y1, int x2, int y2, TRgb c) {
    line(x1, y1, x2, y2, c);
    // The second line is shifted across the main direction: one row down for mostly horizontal
    // lines, one column right otherwise. Exact diagonals count as horizontal.
    if (std::abs(x2 - x1) >= std::abs(y2 - y1))
        line(x1, y1 + 1, x2, y2 + 1, c);
    else
        line(x1 + 1, y1, x2 + 1, y2, c);
}

// Calls f(x, y, u, v) for every pixel centre inside the ellipse, with (u, v) the centre's
// position relative to the radii (u*u + v*v <= 1).
template <class F> static void each_in_ellipse(float cx, float cy, float rx, float ry, F f) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Pixel centres sit at +0.5, so cx=cy=2 with rx=ry=1 covers exactly the 2x2 block
            // (1,1) to (2,2). Pixel (1,1) has u=v=-0.5, and 0.5 <= 1 puts it inside.
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) f(x, y, u, v);
        }
}

void TCanvas::fill_ellipse(float cx, float cy, float rx, float ry, TRgb c) {
    each_in_ellipse(cx, cy, rx, ry, [&](int x, int y, float, float) { set(x, y, c); });
}

void TCanvas::shaded_ellipse(float cx, float cy, float rx, float ry, const TShades& s, float bias) {
    each_in_ellipse(cx, cy, rx, ry, [&](int x, int y, float u, float v) {
        // This projects (u, v) onto the upper-left diagonal (0.7071 is about 1/sqrt 2), giving
        // about +1 at the upper-left edge and -1 at the lower right. The centre with bias 0 gives
        // 0, which is mid; a bias of 0.5 lifts it past 0.45 to light.
        float light = -(u + v) * 0.7071f + bias;
        set(x, y, light > 0.45f ? s.light : light < -0.5f ? s.dark : s.mid);
    });
}

void TCanvas::shaded_rect(int x, int y, int w, int h, const TShades& s) {
    fill_rect(x, y, w, h, s.mid);
    // The light left column is drawn before the dark right column, so a one-pixel-wide rectangle
    // ends dark. The bottom row starts at x + 1, which keeps the bottom-left corner light.
    vline(x, y, y + h - 1, s.light);
    vline(x + w - 1, y, y + h - 1, s.dark);
    hline(x + 1, x + w - 1, y + h - 1, s.dark);
}

void TCanvas::blit(const TCanvas& src, int x, int y, bool mirrored) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) {
            // When mirrored, destination column i takes source column width-1-i. Transparent
            // source pixels are skipped, so the destination shows through them.
            TRgb c = src.get(mirrored ? src.width() - 1 - i : i, j);
            if (c != TRANSPARENT) set(x + i, y + j, c);
        }
}

TCanvas TCanvas::crop(int x, int y, int w, int h) const {
    // Parts of the region that lie outside this canvas come back TRANSPARENT through get.
    TCanvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

void TCanvas::outline(TRgb c) {
    // The test reads a snapshot of the canvas, so outline pixels set earlier in the scan do not
    // count as drawn. Without it, the outline would spread right and down pixel after pixel.
    TCanvas before = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (before.is_clear(x, y) &&
                (!before.is_clear(x - 1, y) || !before.is_clear(x + 1, y) ||
                 !before.is_clear(x, y - 1) || !before.is_clear(x, y + 1)))
                set(x, y, c);
}

TCanvas TCanvas::scaled(int factor) const {
    TCanvas out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, get(x / factor, y / factor));
    return out;
}

TCanvas make_strip(const std::vector<TCanvas>& cells) {
    // The first cell sets the size of every cell, and cell i lands at x = i * cell width.
    TCanvas strip(cells[0].width() * int(cells.size()), cells[0].height());
    for (size_t i = 0; i < cells.size(); ++i) strip.blit(cells[i], int(i) * cells[0].width(), 0);
    return strip;
}

TRgb mix(TRgb a, TRgb b, float t) {
    // The difference q - p is computed in int, so it can be negative. Mixing 0 with 255 at t = 0.5
    // gives 127.5, which lround makes 128.
    auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The canvas's colours in order of first appearance, or empty when there are more than 256.
static std::vector<TRgb> palette_of(const TCanvas& canvas) {
    std::vector<TRgb> palette;
    for (TRgb p : canvas.pixels())
        if (std::find(palette.begin(), palette.end(), p) == palette.end()) {
            // Meeting a 257th distinct colour gives the empty palette, which makes write_png fall
            // back to direct RGB.
            if (palette.size() == 256) return {};
            palette.push_back(p);
        }
    return palette;
}

// The rows as the PNG stores them: palette indexes, or RGB triples when `palette` is empty (RGBA
// with `transparent`, magenta pixels clear).
static std::vector<uint8_t> encode_rows(const TCanvas& canvas, const std::vector<TRgb>& palette,
                                        bool transparent) {
    std::vector<uint8_t> bytes;
    for (TRgb p : canvas.pixels()) {
        if (!palette.empty()) {
            // The palette was built from these same pixels, so every pixel is found and its index
            // is below 256.
            bytes.push_back(
                uint8_t(std::find(palette.begin(), palette.end(), p) - palette.begin()));
        } else {
            bytes.insert(bytes.end(), {p.r, p.g, p.b});
            if (transparent) bytes.push_back(p == TRANSPARENT ? 0 : 255);
        }
    }
    return bytes;
}

bool write_png(const std::string& path, const TCanvas& canvas, bool transparent) {
    std::filesystem::path p(path);
    std::error_code ec;
    // The error_code overload keeps a failure to create the folders from throwing; the fopen that
    // follows then reports it.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<TRgb> palette = palette_of(canvas);
    std::vector<uint8_t> bytes = encode_rows(canvas, palette, transparent);
    // libpng jumps back here when encoding fails. The structures are freed, the file is closed and
    // false is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::fprintf(stderr, "make_pictures: cannot encode %s\n", path.c_str());
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    // Palette pictures are written unfiltered; RGB pictures let libpng choose among all filters
    // row by row.
    png_set_filter(png, 0, palette.empty() ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
    int direct = transparent ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, canvas.width(), canvas.height(), 8,
                 palette.empty() ? direct : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries;
    std::vector<png_byte> alphas; // the palette's alpha: magenta clear, every other colour opaque
    for (TRgb c : palette) {
        entries.push_back({c.r, c.g, c.b});
        alphas.push_back(c == TRANSPARENT ? 0 : 255);
    }
    if (!entries.empty()) png_set_PLTE(png, info, entries.data(), int(entries.size()));
    // Without `transparent` no tRNS chunk is written, so magenta stays an ordinary visible colour.
    if (!entries.empty() && transparent)
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    std::vector<png_bytep> rows;
    // This must match encode_rows: 1 byte per palette index, 3 per RGB pixel, 4 per RGBA pixel. A
    // width of 10 in RGBA gives 40-byte rows.
    size_t stride = size_t(canvas.width()) * (palette.empty() ? (transparent ? 4 : 3) : 1);
    for (int y = 0; y < canvas.height(); ++y) rows.push_back(bytes.data() + stride * y);
    // The row pointers point into `bytes`, so it has to outlive png_write_png.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // A failing fclose returns false but prints no message.
    return std::fclose(file) == 0;
}

namespace {

void put16(std::string& out, unsigned v) {
    // Values are written little-endian, low byte first.
    out += char(v & 0xff);
    out += char(v >> 8 & 0xff);
}

void put32(std::string& out, unsigned v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// One icon image: a BITMAPINFOHEADER of twice the height (colour rows, then the mask's), the
// colour rows bottom up as blue, green, red, alpha, and the 1-bit mask (set where clear), each
// mask row padded to 32 bits.
std::string icon_bitmap(const TCanvas& c) {
    std::string out;
    // Mask rows are rounded up to whole 32-bit words: n=16 gives 4 bytes and n=48 gives 8. Only
    // the width is used, so the canvas is taken to be square.
    int n = c.width(), mask_row = (n + 31) / 32 * 4;
    put32(out, 40);
    put32(out, unsigned(n));
    put32(out, unsigned(2 * n));
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    put32(out, 0);  // BI_RGB
    // This is the size of the pixel and mask data; n=16 gives 1024 + 64 = 1088.
    put32(out, unsigned(n * n * 4 + n * mask_row));
    for (int i = 0; i < 4; ++i) put32(out, 0); // resolution, palette
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            TRgb p = c.get(x, y);
            bool clear = p == TRANSPARENT;
            out += char(clear ? 0 : p.b);
            out += char(clear ? 0 : p.g);
            out += char(clear ? 0 : p.r);
            out += char(clear ? 0 : 255);
        }
    for (int y = n - 1; y >= 0; --y) {
        std::string row(size_t(mask_row), '\0');
        for (int x = 0; x < n; ++x)
            if (c.is_clear(x, y)) row[size_t(x / 8)] |= char(0x80 >> (x % 8));
        out += row;
    }
    return out;
}

} // namespace

bool write_ico(const std::string& path, const std::vector<TCanvas>& images) {
    std::string header, data;
    put16(header, 0);
    put16(header, 1); // an icon
    put16(header, unsigned(images.size()));
    // The bitmaps follow a 6-byte file header and one 16-byte entry per image, so with 3 images
    // the first bitmap starts at 54.
    unsigned offset = 6 + 16 * unsigned(images.size());
    for (const TCanvas& c : images) {
        std::string bitmap = icon_bitmap(c);
        header += char(c.width() & 0xff); // 256 is written as 0
        header += char(c.height() & 0xff);
        header += '\0'; // no palette
        header += '\0';
        put16(header, 1);  // planes
        put16(header, 32); // bits per pixel
        put32(header, unsigned(bitmap.size()));
        // Each entry points at its own bitmap: the header size plus all the bitmaps appended
        // before it.
        put32(header, offset + unsigned(data.size()));
        data += bitmap;
    }
    std::ofstream file(path, std::ios::binary);
    file << header << data;
    // A stream that failed to open is already in a failed state, so flush catches both open and
    // write errors.
    if (!file.flush()) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
