// memory_bench.cpp -- what the runtime holds of the game's pictures in the real program's
// sequence of bench/desktop_bench.sh: 13 seconds of the title menu, a click on "Spielen", 13
// seconds of play, on the software renderer. It prints the decoded pictures, the atlas pages and
// the heap in use (most of it the renderer's: its compiled shaders and its frame memory);
// desktop_bench.sh puts them beside the real program's code and heap.
#include <malloc.h>

#include <cstdio>
#include <filesystem>

#include "runtime/paths.h"
#include "runtime/renderer.h"
#include "shell/game.h"
#include "tests/harness.h"

namespace {

constexpr int FRAMES = 13 * 30; // each screen's frames before its figures are taken

double megabytes(std::size_t bytes) {
    return double(bytes) / (1 << 20);
}

void print_figures(const char* screen) {
    std::printf("%s: decoded pictures %.1f MB, atlas pages %.1f MB, heap in use %.1f MB\n", screen,
                megabytes(decoded_picture_bytes()), megabytes(atlas_page_bytes()),
                megabytes(mallinfo2().uordblks));
}

} // namespace

int main() {
    // The benchmarks live in bench/ beside the program, whose folder holds the pictures.
    enter_program_folder();
    std::filesystem::current_path("..");
    start_game();
    long frame = 0;
    run_frames(run_main_loop, 2 * FRAMES, [&] {
        if (++frame == FRAMES) {
            print_figures("title menu");
            script_click(400, 110); // "Spielen"
        }
    });
    print_figures("play");
}
