// system_language_windows.cpp -- the system's language on Windows: the language of the user's
// interface, in which the system shows its own menus and messages.
#include <windows.h>

#include "runtime/system_language.h"

TLanguage system_language() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_GERMAN ? TLanguage::german
                                                                    : TLanguage::english;
}
