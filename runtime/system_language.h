// system_language.h -- the language the system asks programs to speak.
//
// One file per system, chosen by the build: system_language_posix.cpp reads the locale variables
// as gettext programs do; a Windows build asks for the user's interface language, a browser build
// for the page's. The shell asks once at start-up, when the player has saved no choice.
#pragma once

#include "runtime/language.h"

// German where the system asks for German or for no language in particular, English for any
// other language.
TLanguage system_language();
