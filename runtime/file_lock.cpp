// file_lock.cpp -- the lock file beside the saved file, its lock tried again for a bounded wait.
#include "runtime/file_lock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "runtime/files.h"
#include "runtime/system_files.h"

TFileLock::~TFileLock() {
    if (handle != -1) close_lock_file(handle);
}

std::unique_ptr<TFileLock> lock_file(const TString& path, int wait_ms, int& error) {
    TString lock_path = path + u".lock";
    std::error_code folder_failed;
    std::filesystem::create_directories(file_system_path(lock_path).parent_path(), folder_failed);
    auto lock = std::make_unique<TFileLock>();
    lock->handle = open_lock_file(native_path(lock_path));
    if (lock->handle == -1) { // a folder that could not be made is why: name that reason
        error = folder_failed ? folder_failed.value() : errno;
        return nullptr;
    }
    auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while ((error = try_lock_file(lock->handle)) != 0) {
        if (error != EWOULDBLOCK) return nullptr;
        if (std::chrono::steady_clock::now() >= give_up) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return lock;
}

const char* save_failure_text(int error) {
    if (error == EWOULDBLOCK) return "another copy of the game is saving it";
    return std::strerror(error);
}
