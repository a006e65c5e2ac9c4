// windows_text.h -- UTF-8 text for the Unicode calls of Windows (the runtime's Windows files only).
#pragma once

#include <string>

std::wstring wide_text(const std::string& utf8); // UTF-8 to the UTF-16 of wchar_t
