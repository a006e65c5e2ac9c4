// neutral_numbers.h -- number text in the neutral ("C") locale whatever the process's locale, so
// that "." is the decimal separator everywhere. One implementation per system, chosen by the
// build: neutral_numbers_posix.cpp and neutral_numbers_windows.cpp.
#pragma once

#include <string>

std::string format_neutral(const char* format, double value); // snprintf of one number
double parse_neutral(const char* text);                       // strtod
