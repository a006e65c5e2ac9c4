// system_files_windows.cpp -- the file operations on Windows: UTF-8 paths become the wide paths
// that the system's Unicode calls take (the narrow ones read the user's code page), data is
// flushed to the disk, one call replaces a file, written through to the disk, and LockFileEx
// locks.
#include "runtime/system_files.h"

#include <io.h>
#include <windows.h>

#include <cerrno>

#include "runtime/windows_text.h"

std::wstring wide_text(const std::string& utf8) {
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

namespace {

// The errno closest to the system's error code, for the game's messages (std::strerror).
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EIO;
    }
}

} // namespace

std::FILE* open_file(const std::string& path, const char* mode) {
    return _wfopen(wide_text(path).c_str(), wide_text(mode).c_str());
}

int sync_file(std::FILE* file) {
    if (std::fflush(file) != 0) return errno;
    return _commit(_fileno(file)) != 0 ? errno : 0;
}

int replace_file(const std::string& from, const std::string& to) {
    if (MoveFileExW(wide_text(from).c_str(), wide_text(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return errno_of(GetLastError());
}

// The folder's entries are the file system's own metadata, journaled with the replacement.
void sync_folder_of(const std::string&) {}

std::intptr_t open_lock_file(const std::string& path) {
    HANDLE file = CreateFileW(wide_text(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return std::intptr_t(file);
    errno = errno_of(GetLastError());
    return -1;
}

int try_lock_file(std::intptr_t lock) {
    OVERLAPPED first_byte{};
    if (LockFileEx(HANDLE(lock), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &first_byte))
        return 0;
    DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? EWOULDBLOCK
                                                                      : errno_of(error);
}

void close_lock_file(std::intptr_t lock) {
    CloseHandle(HANDLE(lock));
}
