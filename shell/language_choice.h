// language_choice.h -- the language the game speaks: the player's choice, saved as "language=de"
// or "language=en" in data/zedoria.cfg (shell/game_config.h), else the system's.
//
// Start-up calls choose_start_language once, after read_game_config and before the first text is
// drawn. The settings view's "Sprache:" row switches the language at once; "Übernehmen" keeps it
// with keep_language, "Zurück" returns to the saved one with restore_language.
#pragma once

#include "runtime/language.h"

// The saved choice, else the system's language; a saved value other than "de" or "en" is named
// once on standard error and the system's language is used.
void choose_start_language();
void switch_language();  // the other language, in force at once, not yet saved
void keep_language();    // saves the language shown when it is not the saved one
void restore_language(); // back to the saved language
