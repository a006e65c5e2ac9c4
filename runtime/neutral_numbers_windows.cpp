// neutral_numbers_windows.cpp -- number text on Windows: a program there starts in the "C" locale
// and keeps it (neither the game nor its libraries change it), and mingw-w64's snprintf and
// strtod are its own C99 ones, which format and parse as glibc's do on Linux.
#include "runtime/neutral_numbers.h"

#include <cstdio>
#include <cstdlib>

std::string format_neutral(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

double parse_neutral(const char* text) {
    return std::strtod(text, nullptr);
}
