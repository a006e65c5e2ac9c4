// file_lock.h -- an advisory lock that serialises the saves of one file between processes.
//
// A save that reads a file, changes it and writes it back (the highscore table, the settings)
// holds the lock for the whole read-change-write, so that two copies of the game saving at the
// same moment both keep their change. The lock lives on a lock file beside the file (path +
// ".lock", never removed); the system lets it go when the holder closes it or dies.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/strings.h"

struct TFileLock {
    std::intptr_t handle = -1; // the open lock file while the lock is held
    ~TFileLock();              // lets the lock go
};

constexpr int FILE_LOCK_WAIT_MS = 1000; // how long a save waits for another copy's save

// Takes the lock on path + ".lock" (creating the lock file and its folders), waiting up to
// wait_ms milliseconds for another holder to let go. Null when it cannot be had; error is then
// the errno of the failed step, or EWOULDBLOCK when another holder kept it for the whole wait.
std::unique_ptr<TFileLock> lock_file(const TString& path, int wait_ms, int& error);
// The reason a save failed, for its message: the lock's own words for EWOULDBLOCK, else strerror.
const char* save_failure_text(int error);
