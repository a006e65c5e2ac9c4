// system_files.h -- the file operations whose system calls differ between systems: opening a file
// by a UTF-8 path, what a safe save needs to make its data and its rename durable, and the lock
// that keeps two saves of one file apart.
//
// One implementation per system, chosen by the build: system_files_posix.cpp and
// system_files_windows.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Opens the file at `path` (UTF-8, "/" or "\" between folders) as std::fopen does; null with
// errno set when it cannot.
std::FILE* open_file(const std::string& path, const char* mode);
// Flushes the file's buffers and hands its data to the disk. 0, else the errno of the failure.
int sync_file(std::FILE* file);
// Puts the file `from` in the place of `to`, replacing it in one step. 0, else an errno.
int replace_file(const std::string& from, const std::string& to);
// Makes a replacement of `file` durable where the folder's entries are kept apart (best effort).
void sync_folder_of(const std::string& file);
// Opens (creating) the lock file at `path`; -1 with errno set when it cannot.
std::intptr_t open_lock_file(const std::string& path);
// Takes the lock file's exclusive lock unless another holds it: 0, EWOULDBLOCK while another
// holds it, else an errno.
int try_lock_file(std::intptr_t lock);
void close_lock_file(std::intptr_t lock); // closing lets the lock go
