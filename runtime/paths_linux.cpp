// paths_linux.cpp -- the game folder on Linux (beside the program, or installed under share/) and
// the XDG base directories for the user's own files.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "runtime/system_paths.h"

namespace fs = std::filesystem;

// The installed game folder as seen from the program's folder (bin/ to share/zedoria/).
#ifndef ZEDORIA_SHARE_FROM_BIN
#define ZEDORIA_SHARE_FROM_BIN "../share/zedoria"
#endif

namespace {

// The user's home folder: $HOME, else the password database's; empty when there is none.
fs::path home_folder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && *user->pw_dir ? user->pw_dir : "";
}

} // namespace

// The program's own folder when it holds gfx/ (the build folder), else the installed
// share/zedoria/ beside the program's bin/ folder.
TGameFolder find_game_folder() {
    std::error_code failed;
    fs::path program = fs::canonical("/proc/self/exe", failed);
    if (failed) return {};
    fs::path folder = program.parent_path(), shared = folder / ZEDORIA_SHARE_FROM_BIN;
    bool installed = !fs::is_directory(folder / "gfx", failed) && fs::is_directory(shared, failed);
    return {installed ? shared : folder, installed};
}

// The XDG variable when it holds an absolute path (the base directory rules ignore relative ones),
// else its default under the home folder.
fs::path user_folder(TUserFolder folder) {
    static const struct {
        const char* variable;
        const char* under_home;
    } bases[] = {
        {"XDG_CONFIG_HOME", ".config"},    // TUserFolder::config
        {"XDG_DATA_HOME", ".local/share"}, // TUserFolder::data
    };
    const auto& base = bases[int(folder)];
    const char* set = std::getenv(base.variable);
    if (set && fs::path(set).is_absolute()) return fs::path(set) / "zedoria";
    fs::path home = home_folder();
    return home.empty() ? fs::path() : home / base.under_home / "zedoria";
}

bool folder_writable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}
