// system_language_web.cpp -- the system's language in the browser: the page's first preferred
// language (navigator.language, e.g. "de-DE" or "en-US").
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "runtime/system_language.h"

namespace {

// The browser's language tag, in memory the caller frees; "" when the browser names none.
EM_JS(char*, browser_language, (), {
    var tag = navigator.language || "";
    return stringToNewUTF8(tag);
});

} // namespace

TLanguage system_language() {
    char* tag = browser_language();
    std::string name = tag;
    std::free(tag);
    return name.empty() ? TLanguage::german : language_named(name);
}
