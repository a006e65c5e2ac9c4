// settings.h -- the two settings (volume and full screen) and their file "data/optionen.txt" (the
// user's own ~/.config/zedoria/optionen.txt for an installed game).
//
// Start-up reads the file before the window opens; the settings view (shell/settings_view.h)
// changes the values, saves them with "Übernehmen" and reads them back (applying a changed
// full-screen flag at once), or reads them back to discard them with "Zurück"; F11 at the end of
// every frame switches the display and saves its kind. The file: the volume as "%#.9g" text, then
// the flag as 0 or 1, each line ending in CR LF. Every reading and every change of the volume
// hands it to the sounds at once.
#pragma once

extern float sound_volume; // 0 to 1 from the slider (a value read from the file is kept as is)
extern int fullscreen;     // non-zero: the game shows full screen ("An"); 0: a window ("Aus")

// Saves both values safely under the file's lock: the old file stays whole until the new one is
// complete, and a second copy of the game saving at the same moment waits for this one. A save
// that fails (also when the lock is not had within a second) leaves the old file and says so on
// standard error.
void write_settings();
// Reads both values from the file; a missing file gives the start values (0.8, 0). Mode -1 only
// reads; any other mode also re-opens the display when the flag read differs from it.
void read_settings(int mode);
// F11 on any screen: opens the other kind of display at once (window or full screen) and saves
// the kind shown with save_display_kind. The switch shows the new kind; the volume in force stays.
void switch_display_kind();
// Saves the flag `fullscreen` safely under the file's lock, with the volume line the file holds
// then (the start volume when there is no file): a volume another copy of the game has saved
// meanwhile stays. A failed save says so, as write_settings does.
void save_display_kind();
void set_volume(float volume); // the slider: the volume shown, heard at once, saved by writing
void toggle_fullscreen();      // the switch: 1 - fullscreen, applied when it is saved
