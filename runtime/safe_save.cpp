// safe_save.cpp -- writing a file beside the old one, syncing it and renaming it over the old one.
#include "runtime/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "runtime/system_files.h"

void (*safe_write_before_rename)() = nullptr;

static TString new_file_path(const TString& path) {
    return path + u".new";
}

// Everything written reaches the disk, or the errno of the step that failed.
static int finish_new_file(TFileStream* stream) {
    std::FILE* file = stream->handle;
    int failed = std::ferror(file) ? EIO : 0; // a write_line that failed on the way
    if (!failed) failed = sync_file(file);
    if (std::fclose(file) != 0 && !failed) failed = errno;
    stream->handle = nullptr;
    return failed;
}

std::unique_ptr<TFileStream> open_safe_write_file(const TString& path) {
    return open_write_file(new_file_path(path));
}

int commit_safe_write(std::unique_ptr<TFileStream> stream, const TString& path) {
    if (!stream->handle) return stream->open_error; // nothing was created
    std::string target = native_path(path), written = native_path(new_file_path(path));
    int failed = finish_new_file(stream.get());
    if (!failed) {
        if (safe_write_before_rename) safe_write_before_rename();
        failed = replace_file(written, target);
    }
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(file_system_path(new_file_path(path)), ignored);
        return failed;
    }
    sync_folder_of(target); // the rename itself durable too
    return 0;
}
