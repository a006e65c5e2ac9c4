// upscale_bench.cpp -- what showing the picture larger costs: a present of the 800 x 608 picture
// in a window at 1x (as drawn, no copy), 2x and 3x, and full screen on the offscreen screen, on the
// software renderer, when nothing changed since the last present, when a 64 x 64 square moved and
// when every pixel changed. Each present is timed with glFinish before the clock is read; the
// picture is drawn before the clock starts, so the figures are the present alone.
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "runtime/graphics.h"
#include "runtime/image.h"
#include "runtime/platform_script.h"

namespace {

constexpr int PRESENTS = 200;

// A w x h picture of one colour.
TImagePtr solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TPixmap pixmap = make_pixmap(w, h, TPixelFormat::rgb);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &pixmap.bytes[size_t(y) * pixmap.pitch + size_t(x) * 3];
            p[0] = r, p[1] = g, p[2] = b;
        }
    return create_image_from_pixmaps({std::move(pixmap)}, 0);
}

// The median time of a present after `draw(i)` drew the i-th picture.
double median_present_ms(const std::function<void(int)>& draw) {
    std::vector<double> times;
    for (int i = 0; i < PRESENTS; ++i) {
        clear_screen();
        draw(i);
        flush_drawing();
        glFinish();
        auto start = std::chrono::steady_clock::now();
        present_frame(0);
        glFinish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    const struct {
        const char* name;
        int usable_width, usable_height, full_screen;
    } cases[] = {
        {"window 1x (800 x 608)", 1024, 768, 0},
        {"window 2x (1600 x 1216)", 2560, 1600, 0},
        {"window 3x (2400 x 1824)", 3840, 2160, 0},
        {"full screen (1024 x 768)", 1024, 768, 1},
    };
    window_title = u"upscale";
    for (const auto& c : cases) {
        script_display_area(c.usable_width, c.usable_height);
        if (!open_graphics(800, 608, c.full_screen, 0, 0)) return 1;
        TImagePtr square = solid(64, 64, 200, 120, 40), red = solid(800, 608, 255, 0, 0),
                  blue = solid(800, 608, 0, 0, 255);
        double same = median_present_ms([](int) {});
        double moved = median_present_ms(
            [&](int i) { draw_image(square.get(), float(100 + i % 2 * 64), 300, 0); });
        double all =
            median_present_ms([&](int i) { draw_image((i % 2 ? red : blue).get(), 0, 0, 0); });
        std::printf("present %-26s median %6.3f ms unchanged, %6.3f ms a square moved, %6.3f ms "
                    "all changed (%d presents each)\n",
                    c.name, same, moved, all, PRESENTS);
    }
}
