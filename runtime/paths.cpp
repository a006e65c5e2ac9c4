// paths.cpp -- the game folder and the user's own copies of the files the game writes: the rules
// that every system shares. What differs between systems (where the program is, whether it is
// installed, the user's folders) comes from system_paths.h.
#include "runtime/paths.h"

#include <filesystem>
#include <system_error>

#include "runtime/files.h"
#include "runtime/system_paths.h"

namespace fs = std::filesystem;

namespace {

bool installed = false; // the game folder is an installed one, never written to

// Whether a file can be created at `file`: its folder, or the nearest folder above it that exists
// (the writing creates the missing ones), takes new files.
bool file_creatable(const fs::path& file) {
    fs::path folder = fs::absolute(file).parent_path();
    std::error_code ignored;
    while (!fs::exists(folder, ignored) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder_writable(folder);
}

bool kept_in_game_folder(const fs::path& file) {
    return !installed && file_creatable(file);
}

// The user's copy of the game folder's `file` (same name); empty without a user folder.
fs::path user_copy(const fs::path& file, TUserFolder folder) {
    fs::path user = user_folder(folder);
    return user.empty() ? user : user / file.filename();
}

} // namespace

void enter_program_folder() {
    TGameFolder game = find_game_folder();
    if (game.folder.empty()) return; // stays in the starting folder when the program's is unknown
    installed = game.installed;
    std::error_code failed;
    fs::current_path(game.folder, failed);
}

TString path_to_read(const TString& path, TUserFolder folder) {
    fs::path file = file_system_path(path);
    if (kept_in_game_folder(file)) return path;
    fs::path user = user_copy(file, folder);
    std::error_code ignored;
    return !user.empty() && fs::exists(user, ignored) ? user.u16string() : path;
}

TString path_to_write(const TString& path, TUserFolder folder) {
    fs::path file = file_system_path(path);
    if (kept_in_game_folder(file)) return path;
    fs::path user = user_copy(file, folder);
    return user.empty() ? path : user.u16string();
}
