// file_lock.cpp -- flock on a lock file beside the saved file, retried for a bounded wait.
#include "runtime/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

TFileLock::~TFileLock() {
    if (descriptor >= 0) ::close(descriptor); // closing lets the lock go
}

std::unique_ptr<TFileLock> lock_file(const TString& path, int wait_ms, int& error) {
    std::string lock_path = native_path(path + u".lock");
    std::error_code folder_failed;
    std::filesystem::create_directories(std::filesystem::path(lock_path).parent_path(),
                                        folder_failed);
    auto lock = std::make_unique<TFileLock>();
    lock->descriptor = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock->descriptor < 0) { // a folder that could not be made is why: name that reason
        error = folder_failed ? folder_failed.value() : errno;
        return nullptr;
    }
    auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    while (::flock(lock->descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = errno;
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= give_up) {
            error = EWOULDBLOCK;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    error = 0;
    return lock;
}

const char* save_failure_text(int error) {
    if (error == EWOULDBLOCK) return "another copy of the game is saving it";
    return std::strerror(error);
}
