// system_language_posix.cpp -- the system's language from the locale variables, as gettext
// programs choose it: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides.
#include <cstdlib>
#include <string>

#include "runtime/system_language.h"

// "C", "C.UTF-8" (any "C." form) and "POSIX" are the neutral locale, which asks for no language.
static bool neutral_locale(const std::string& name) {
    return name == "C" || name.starts_with("C.") || name == "POSIX";
}

// The first language of a LANGUAGE list, best first ("en:de"); "" when it names none.
static std::string first_listed(const std::string& list) {
    size_t start = list.find_first_not_of(':');
    return start == std::string::npos ? "" : list.substr(start, list.find(':', start) - start);
}

TLanguage system_language() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name = value;
        if (std::string(variable) == "LANGUAGE") name = first_listed(name);
        if (name.empty()) continue;
        return neutral_locale(name) ? TLanguage::german : language_named(name);
    }
    return TLanguage::german; // nothing set: the game looks as it always did
}
