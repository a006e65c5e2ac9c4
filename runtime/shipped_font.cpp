// shipped_font.cpp -- the stand-in font where the system has no font search the game can rely on
// (Windows, the browser): DejaVu Sans, shipped in the game folder's fonts/ with its licence. It is
// the font fontconfig gives for sans-serif on Debian, so the text looks the same everywhere.
#include <filesystem>
#include <system_error>

#include "runtime/system_fonts.h"

namespace {

const char* const shipped_font = "fonts/DejaVuSans.ttf"; // in the game folder, the working folder
bool system_font_search = true; // false: find_system_sans_font finds nothing

} // namespace

std::string find_system_sans_font() {
    std::error_code ignored;
    return system_font_search && std::filesystem::is_regular_file(shipped_font, ignored)
               ? shipped_font
               : "";
}

void set_system_font_search(bool on) {
    system_font_search = on;
}
