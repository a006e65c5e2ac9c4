// platform_sdl_windows.cpp -- the program's platform on Windows: SDL's own video driver, the
// system's millisecond counter, and where the game's messages go in a program without a console.
#include <SDL2/SDL.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "runtime/display_sdl.h"
#include "runtime/platform.h"
#include "runtime/windows_text.h"

namespace {

// A window program has no standard error: the lines the game writes there go to the user's
// %LOCALAPPDATA%\Zedoria\zedoria.log instead, written anew by each start. Set up before main(),
// so that no line is lost; where the folder cannot be made, the lines go nowhere, as before.
struct TLogFile {
    TLogFile() {
        PWSTR local = nullptr;
        if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &local) != S_OK)
            return;
        std::filesystem::path folder = std::filesystem::path(local) / L"Zedoria";
        CoTaskMemFree(local);
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        if (!failed && _wfreopen((folder / L"zedoria.log").c_str(), L"w", stderr))
            std::setvbuf(stderr, nullptr, _IONBF, 0); // every line on the disk at once
    }
} log_file;

} // namespace

// A game without a window can neither be played nor left: it says why in a message box (and in
// the log) and ends at once.
bool display_start_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::string line = std::string("zedoria: cannot open a window: no graphical display found (") +
                       SDL_GetError() + ")";
    platform_fail(line.c_str());
}

void platform_fail(const char* line) {
    std::fprintf(stderr, "%s\n", line);
    MessageBoxW(nullptr, wide_text(line).c_str(), L"Zedoria", MB_OK | MB_ICONERROR);
    platform_exit(1);
}

// The system's millisecond counter since it started, as a 32-bit int that wraps, as the game's
// due-time comparisons expect.
int platform_millisecs() {
    return int(GetTickCount());
}
