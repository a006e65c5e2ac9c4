// neutral_numbers_posix.cpp -- the neutral locale of POSIX, used for the one call that needs it.
#include "runtime/neutral_numbers.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace {

locale_t c_locale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

} // namespace

std::string format_neutral(const char* format, double value) {
    char buffer[64];
    locale_t previous = uselocale(c_locale());
    std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    return buffer;
}

double parse_neutral(const char* text) {
    return strtod_l(text, nullptr, c_locale());
}
