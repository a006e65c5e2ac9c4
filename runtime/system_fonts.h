// system_fonts.h -- a font file to stand in for a font that cannot be opened: on Linux the one
// fontconfig finds (system_fonts.cpp), elsewhere the font shipped with the game (shipped_font.cpp),
// chosen by the build.
//
// load_image_font (text.cpp) uses it when the file it was given does not load, as the game's
// fixed Windows font path does not on Linux (nor on most Windows machines).
#pragma once

#include <string>

// The file of the system's best sans-serif TrueType font (the shipped one where the game brings
// its own); "" when there is none (or the search is switched off).
std::string find_system_sans_font();
// Switches the search on (the default) or off; the tests switch it off to reach the built-in
// font as a missing font file would on a machine without fonts.
void set_system_font_search(bool on);
