// config_file.cpp -- reading, changing and safely writing "name=value" lines.
#include "runtime/config_file.h"

#include "runtime/files.h"
#include "runtime/safe_save.h"

// The name a line sets, or "" for a line that sets nothing.
static TString line_name(const TString& line) {
    size_t equals = line.find(u'=');
    return equals == TString::npos ? TString() : trimmed(line.substr(0, equals));
}

TConfigFile read_config_file(const TString& path) {
    TConfigFile config;
    // A missing file leaves the stream without a handle, so at_end reports the end at once and the
    // file has no lines.
    auto file = open_read_file(path);
    while (!at_end(file.get())) config.lines.push_back(read_line(file.get()));
    return config;
}

bool find_config_value(const TConfigFile& file, const TString& name, TString& value) {
    for (const TString& line : file.lines)
        if (line_name(line) == name) {
            // A non-empty name proves the line has "=", so the value is the trimmed rest after the
            // first one.
            value = trimmed(line.substr(line.find(u'=') + 1));
            return true;
        }
    return false;
}

void set_config_value(TConfigFile& file, const TString& name, const TString& value) {
    TString line = name + u"=" + value;
    for (TString& old : file.lines)
        if (line_name(old) == name) {
            // Only the first matching line changes; later lines setting the same name stay as they
            // are.
            old = line;
            return;
        }
    file.lines.push_back(line);
}

bool config_line_broken(const TString& line) {
    TString text = trimmed(line);
    // The "#" is checked on the trimmed text, so an indented comment is not broken, while a line
    // without "=", such as "volume", is.
    return !text.empty() && text[0] != u'#' && line_name(line).empty();
}

int write_config_file(const TConfigFile& file, const TString& path) {
    auto stream = open_safe_write_file(path);
    for (const TString& line : file.lines) write_line(stream.get(), line);
    return commit_safe_write(std::move(stream), path);
}
