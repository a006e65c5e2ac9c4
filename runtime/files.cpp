// files.cpp -- text files line by line (Latin-1 bytes, CR LF on writing), and whole files at once.
#include "runtime/files.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "runtime/system_files.h"

namespace fs = std::filesystem;

namespace {

// Opens path in mode; a stream whose handle stays null (open_error set) when that fails.
std::unique_ptr<TFileStream> open_stream(const TString& path, const char* mode) {
    auto stream = std::make_unique<TFileStream>();
    stream->handle = open_file(native_path(path), mode);
    if (!stream->handle) {
        // A failed open that leaves errno at 0 still reports ENOENT, so open_error is never 0 for
        // a stream without a handle.
        stream->open_error = errno ? errno : ENOENT;
        return stream;
    }
    std::fseek(stream->handle, 0, SEEK_END);
    // The size comes from seeking to the end: an ftell failure (-1) or an empty file gives 0, so
    // at_end is true at once.
    long size = std::ftell(stream->handle);
    std::fseek(stream->handle, 0, SEEK_SET);
    stream->size = size > 0 ? int(size) : 0;
    return stream;
}

} // namespace

std::filesystem::path file_system_path(const TString& path) {
    TString slashed = path;
    // Backslashes become slashes so that parent_path finds the folders of a path written either
    // way.
    for (char16_t& c : slashed)
        if (c == u'\\') c = u'/';
    return fs::path(slashed);
}

TFileStream::~TFileStream() {
    close_file(this);
}

std::unique_ptr<TFileStream> open_read_file(const TString& path) {
    return open_stream(path, "rb");
}

std::unique_ptr<TFileStream> open_write_file(const TString& path) {
    fs::path folder = file_system_path(path).parent_path();
    std::error_code folder_failed;
    // A bare file name has no folder to make; a failure lands in folder_failed instead of
    // throwing.
    if (!folder.empty()) fs::create_directories(folder, folder_failed);
    auto stream = open_stream(path, "wb");
    // A folder that could not be made is why the file could not be: name that reason.
    if (!stream->handle && folder_failed) stream->open_error = folder_failed.value();
    return stream;
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const TString& path,
                                                         std::string& failure) {
    std::FILE* file = open_file(native_path(path), "rb");
    if (!file) {
        failure = errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot be read";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    size_t n;
    // Reads 64 KiB at a time until fread returns 0; ferror then tells a read failure from the end
    // of the file.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    bool broken = std::ferror(file) != 0;
    std::fclose(file);
    if (broken) {
        failure = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

void close_file(TFileStream* stream) {
    if (!stream || !stream->handle) return;
    std::fflush(stream->handle);
    std::fclose(stream->handle);
    stream->handle = nullptr;
    // Resetting position and size makes at_end report the end after closing, and a second close,
    // such as the destructor's, returns at once.
    stream->position = 0;
    stream->size = 0;
}

TString read_line(TFileStream* stream) {
    TString line;
    if (!stream || !stream->handle) return line;
    int start = stream->position;
    // Each byte becomes one UTF-16 unit; LF or a zero byte ends the line and CR is dropped
    // wherever it stands: "ab\r\n" gives "ab" and advances position by 4.
    for (int byte; (byte = std::fgetc(stream->handle)) != EOF;) {
        ++stream->position;
        if (byte == 0 || byte == '\n') break;
        if (byte != '\r') line += char16_t(byte);
    }
    // Only a read that took at least one byte counts as a line, so reading at the end adds none.
    if (stream->position != start) ++stream->lines;
    return line;
}

int write_line(TFileStream* stream, const TString& text) {
    if (!stream || !stream->handle) return 0;
    std::string bytes = string_to_latin1(text) + "\r\n";
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stream->handle);
    stream->position += int(written);
    // Writing past the known size grows it so at_end stays consistent; the result is 1 only when
    // every byte was written.
    if (stream->position > stream->size) stream->size = stream->position;
    return written == bytes.size() ? 1 : 0;
}

int at_end(TFileStream* stream) {
    if (!stream || !stream->handle) return 1;
    return stream->position >= stream->size ? 1 : 0;
}

void report_short_file(const TFileStream* stream, const TString& path, int needed) {
    // Says nothing for a file that never opened, so only a file that exists but is short is
    // reported.
    if (!stream->handle || stream->lines >= needed) return;
    std::fprintf(stderr, "zedoria: %s ends after %d of its %d lines\n", native_path(path).c_str(),
                 stream->lines, needed);
}
