// game_config.cpp -- the file of the game's further settings: where it is, reading and saving it.
#include "shell/game_config.h"

#include <cstdio>

#include "runtime/file_lock.h"
#include "runtime/paths.h"

// saved_setting answers from this copy alone, so a value saved during the run is seen there only
// once a successful save replaces it.
TConfigFile saved_config;

static const TString config_path = u"data/zedoria.cfg";

void read_game_config() {
    TString path = path_to_read(config_path, TUserFolder::config);
    saved_config = read_config_file(path);
    for (size_t i = 0; i < saved_config.lines.size(); ++i)
        if (config_line_broken(saved_config.lines[i]))
            std::fprintf(stderr, "zedoria: %s line %zu is not a name=value line; it is ignored\n",
                         native_path(path).c_str(), i + 1);
}

bool saved_setting(const TString& name, TString& value) {
    return find_config_value(saved_config, name, value);
}

void report_bad_setting(const TString& name, const TString& value, const char* reason) {
    std::fprintf(stderr, "zedoria: %s: %s=%s: %s; the default stays\n",
                 native_path(path_to_read(config_path, TUserFolder::config)).c_str(),
                 string_to_utf8(name).c_str(), string_to_utf8(value).c_str(), reason);
}

bool save_game_settings(const std::vector<TGameSetting>& settings) {
    TString path = path_to_write(config_path, TUserFolder::config);
    int failed = 0;
    if (auto lock = lock_file(path, FILE_LOCK_WAIT_MS, failed)) {
        // The file is read again under the lock, not taken from saved_config, so lines written by
        // another copy since start-up are kept.
        TConfigFile file = read_config_file(path_to_read(config_path, TUserFolder::config));
        for (const TGameSetting& setting : settings)
            set_config_value(file, setting.name, setting.value);
        failed = write_config_file(file, path);
        // This copy is replaced only after a write that succeeded, so after a failed save, lookups
        // still see the old values.
        if (!failed) saved_config = file;
    }
    if (failed)
        std::fprintf(stderr, "zedoria: cannot save %s: %s; the old settings stay\n",
                     native_path(path).c_str(), save_failure_text(failed));
    return failed == 0;
}
