// key_names.cpp -- the table of key names: letters, digits and F1 to F12 by their own character
// or number, every other key by a word.
#include "runtime/key_names.h"

namespace {

// A key code and its word name, for the keys that key_name does not name by a range.
struct TKeyName {
    int code;
    const char16_t* name;
};

const TKeyName named_keys[] = {
    {8, u"Backspace"},
    {9, u"Tab"},
    {13, u"Enter"},
    {19, u"Pause"},
    {20, u"CapsLock"},
    {27, u"Escape"},
    {32, u"Space"},
    {33, u"PageUp"},
    {34, u"PageDown"},
    {35, u"End"},
    {36, u"Home"},
    {37, u"Left"},
    {38, u"Up"},
    {39, u"Right"},
    {40, u"Down"},
    {44, u"PrintScreen"},
    {45, u"Insert"},
    {46, u"Delete"},
    {106, u"KeypadMultiply"},
    {107, u"KeypadPlus"},
    {109, u"KeypadMinus"},
    {110, u"KeypadPeriod"},
    {111, u"KeypadDivide"},
    {144, u"NumLock"},
    {145, u"ScrollLock"},
    {160, u"LeftShift"},
    {161, u"RightShift"},
    {162, u"LeftCtrl"},
    {163, u"RightCtrl"},
    {164, u"LeftAlt"},
    {165, u"RightAlt"},
    {186, u"Semicolon"},
    {187, u"Equals"},
    {188, u"Comma"},
    {189, u"Minus"},
    {190, u"Period"},
    {191, u"Slash"},
    {192, u"Grave"},
    {219, u"LeftBracket"},
    {220, u"Backslash"},
    {221, u"RightBracket"},
    {222, u"Apostrophe"},
};

// Folds only ASCII a to z; every other character is compared unchanged.
char16_t upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

// Lengths must match first, then each character case-folded: "leftshift" equals "LeftShift", but
// "Left " does not equal "Left".
bool same_name(const TString& a, const TString& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

} // namespace

// The ranges come before the table: 100 gives "Keypad4" (100 - 96), 116 gives "F5" (116 - 111).
TString key_name(int code) {
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return TString(1, char16_t(code));
    if (code >= 96 && code <= 105) return u"Keypad" + int_to_string(code - 96);
    if (code >= 112 && code <= 123) return u"F" + int_to_string(code - 111);
    for (const TKeyName& key : named_keys)
        if (key.code == code) return key.name;
    return {};
}

// Tries every code from 1 to 255 in turn, so the lowest code whose name matches wins; an empty
// name matches nothing, as unnamed codes are skipped.
int key_with_name(const TString& name) {
    for (int code = 1; code < 256; ++code)
        if (!key_name(code).empty() && same_name(key_name(code), name)) return code;
    return 0;
}
