// paths_web.cpp -- the game folder in the browser (the page's packed files, under /) and the
// user's folder for the files the game writes: a folder kept in the browser's own storage
// (IndexedDB, through emscripten's IDBFS), loaded before the game reads anything and written back
// after every save (system_files_web.cpp).
#include <emscripten.h>
#include <unistd.h>

#include "runtime/system_paths.h"

namespace fs = std::filesystem;

namespace {

const char* const user_files = "/zedoria"; // the folder kept in the browser's storage

// Mounts the kept folder and starts loading it from the browser's storage; a storage that cannot
// be read is said once on the console, and the folder starts empty.
EM_JS(void, start_loading_user_files, (const char* folder), {
    var path = UTF8ToString(folder);
    Module.zedoriaLoaded = false;
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.error("zedoria: cannot keep the game's files in the browser: " + e);
        Module.zedoriaLoaded = true;
        return;
    }
    FS.syncfs(
        true, function(error) {
            if (error)
                console.error("zedoria: cannot read the game's files from the browser: " + error);
            Module.zedoriaLoaded = true;
        });
});

EM_JS(int, user_files_loaded, (), { return Module.zedoriaLoaded ? 1 : 0; });

} // namespace

// The packed files are the game folder, an installed one: what the game writes goes to the user's
// folder, loaded here, while the page waits, before the game reads any file.
TGameFolder find_game_folder() {
    start_loading_user_files(user_files);
    while (!user_files_loaded()) emscripten_sleep(10);
    return {"/", true};
}

// Both kinds are the folder kept in the browser's storage.
fs::path user_folder(TUserFolder) {
    return user_files;
}

bool folder_writable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}
