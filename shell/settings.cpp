// settings.cpp -- the volume and full-screen settings and their file.
#include "shell/settings.h"

#include <cstdio>
#include <optional>

#include "runtime/file_lock.h"
#include "runtime/files.h"
#include "runtime/numeric.h"
#include "runtime/paths.h"
#include "runtime/safe_save.h"
#include "runtime/sound.h"
#include "shell/display.h"

static const float start_volume = 0.8f;
float sound_volume = start_volume;
int fullscreen = 0;

// Where the game keeps it; an installed game keeps the user's own under ~/.config/zedoria/.
static const TString settings_path = u"data/optionen.txt";

// The file's volume line as it is now; the start volume when there is no file, or an empty one.
static TString saved_volume_line() {
    auto file = open_read_file(path_to_read(settings_path, TUserFolder::config));
    TString volume_line = read_line(file.get());
    if (file->lines == 0) volume_line = float_to_string(start_volume);
    close_file(file.get());
    return volume_line;
}

// Saves the two lines safely under the file's lock; without a volume line the file's own stays,
// read under the lock. A failed save leaves the old file and says so.
static void save_settings_lines(const std::optional<TString>& volume_line, int flag) {
    TString path = path_to_write(settings_path, TUserFolder::config);
    int failed = 0;
    if (auto lock = lock_file(path, FILE_LOCK_WAIT_MS, failed)) {
        TString first_line = volume_line ? *volume_line : saved_volume_line();
        auto file = open_safe_write_file(path);
        write_line(file.get(), first_line);
        write_line(file.get(), int_to_string(flag));
        failed = commit_safe_write(std::move(file), path);
    }
    if (failed)
        std::fprintf(stderr, "zedoria: cannot save %s: %s; the old settings stay\n",
                     native_path(path).c_str(), save_failure_text(failed));
}

void write_settings() {
    save_settings_lines(float_to_string(sound_volume), fullscreen);
}

void read_settings(int mode) {
    TString path = path_to_read(settings_path, TUserFolder::config);
    auto file = open_read_file(path);
    sound_volume = file->handle ? string_to_float(read_line(file.get())) : start_volume;
    fullscreen = file->handle ? string_to_int(read_line(file.get())) : 0;
    report_short_file(file.get(), path, 2);
    close_file(file.get());
    set_sound_volume(sound_volume); // played clamped to 0..1; the value read stays as it is
    if (mode != -1 && (fullscreen != 0) != (display_fullscreen != 0)) open_game_display(fullscreen);
}

void switch_display_kind() {
    open_game_display(display_fullscreen != 0 ? 0 : 1);
    fullscreen = display_fullscreen;
    save_display_kind();
}

void save_display_kind() {
    save_settings_lines(std::nullopt, fullscreen);
}

void set_volume(float volume) {
    sound_volume = volume;
    set_sound_volume(volume);
}

void toggle_fullscreen() {
    fullscreen = 1 - fullscreen;
}
