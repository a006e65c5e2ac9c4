// game_config.h -- "data/zedoria.cfg": what the game keeps beyond the two lines of its settings
// file, one "name=value" line per setting (the user's own ~/.config/zedoria/zedoria.cfg for an
// installed game, as for "data/optionen.txt").
//
// Start-up calls read_game_config once, before the display opens. Each setting's owner then
// takes its value from saved_config and, where it cannot use a value, says so once with
// report_bad_setting and keeps its default. A missing file means every default.
#pragma once

#include <vector>

#include "runtime/config_file.h"

extern TConfigFile saved_config; // the file as read at start-up, changed by every save since

struct TGameSetting {
    TString name;  // "language", "key.walk_left", ...
    TString value; // as written after the "="
};

void read_game_config(); // reads the file; a line that sets nothing is named once on standard error
// The value the file gives `name`, or false (the owner keeps its default).
bool saved_setting(const TString& name, TString& value);
// Says once on standard error that the file's value of `name` cannot be used and why.
void report_bad_setting(const TString& name, const TString& value, const char* reason);
// Saves these settings and nothing else: under the file's lock the file is read anew, the
// settings' lines are set and the whole file is written safely, so that every other line, and
// what another copy of the game saved meanwhile, stays. Returns false after saying why in one
// line on standard error; the old file then stays whole.
bool save_game_settings(const std::vector<TGameSetting>& settings);
