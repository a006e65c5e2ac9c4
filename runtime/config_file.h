// config_file.h -- text files of "name=value" lines, read and changed line by line.
//
// A file keeps every line as it stands: a save changes only the lines of the settings it sets and
// keeps every other line (settings of a later version, a person's notes, a line it cannot read)
// where it was. Lines are Latin-1 like every text file of the game and are written with CR LF.
#pragma once

#include <vector>

#include "runtime/strings.h"

struct TConfigFile {
    std::vector<TString> lines; // the file's lines in order, CR dropped; none for a missing file
};

TConfigFile read_config_file(const TString& path); // a missing or unreadable file has no lines
// The value of the first line that sets `name`; spaces around the name and the value do not
// count. False when no line sets it.
bool find_config_value(const TConfigFile& file, const TString& name, TString& value);
// Makes the first line that sets `name` read "name=value", or appends that line.
void set_config_value(TConfigFile& file, const TString& name, const TString& value);
// Whether a line says nothing a reader could use: neither empty, a "#" comment, nor name=value.
bool config_line_broken(const TString& line);
// Writes every line safely (the old file whole until the new one is complete). Returns 0, or
// the errno of the step that failed.
int write_config_file(const TConfigFile& file, const TString& path);
