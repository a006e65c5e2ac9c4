// system_files_web.cpp -- the file operations in the browser: the page's files live in memory, and
// the folder kept in the browser's storage (paths_web.cpp) is written back to it after each safe
// save and each lock let go. A page runs one game: the lock has no other copy to keep out.
#include "runtime/system_files.h"

#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Writes the kept folder back to the browser's storage. One write at a time: a request while one
// is under way runs once more after it. A storage that fails (or is full) is said once on the
// console; the game goes on with its files in memory.
EM_JS(void, store_user_files, (), {
    function store() {
        Module.zedoriaStoring = true;
        FS.syncfs(
            false, function(error) {
                Module.zedoriaStoring = false;
                if (error && !Module.zedoriaStoreFailed) {
                    Module.zedoriaStoreFailed = true;
                    console.error(
                        "zedoria: cannot keep the game's files in the browser's storage: " + error);
                }
                if (Module.zedoriaStoreAgain) {
                    Module.zedoriaStoreAgain = false;
                    store();
                }
            });
    }
    if (Module.zedoriaStoring)
        Module.zedoriaStoreAgain = true;
    else
        store();
});

} // namespace

std::FILE* open_file(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

int sync_file(std::FILE* file) {
    return std::fflush(file) != 0 ? errno : 0;
}

int replace_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) != 0 ? errno : 0;
}

// Called after a safe save's rename: the saved file goes to the browser's storage.
void sync_folder_of(const std::string&) {
    store_user_files();
}

std::intptr_t open_lock_file(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

int try_lock_file(std::intptr_t) {
    return 0;
}

void close_lock_file(std::intptr_t lock) {
    ::close(int(lock));
    store_user_files();
}
