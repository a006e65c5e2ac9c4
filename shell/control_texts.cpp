// control_texts.cpp -- the texts about the controls, and the lines made of them and of the keys
// bound now. "%1" in a text stands for the keys it names.
#include "shell/control_texts.h"

#include "runtime/input.h"
#include "runtime/key_names.h"
#include "runtime/text.h"
#include "shell/menu_bars.h"

namespace {

const char16_t* const control_texts[TEXT_COUNT] = {
    u"Anleitung",   u"Steuerung", u"Standard",    u"Taste drücken",
    u"keine Taste", u" oder ",    u"Pfeiltasten",
};

const char16_t* const action_labels[ACTION_COUNT] = {
    u"Nach links gehen", u"Nach oben gehen",      u"Nach rechts gehen",
    u"Nach unten gehen", u"Nehmen und servieren", u"Zum Menü",
};

// The names the game shows for keys whose name in the settings file is not what the keyboard
// says; every other key is shown by that name.
struct TKeyLabel {
    int code;
    const char16_t* label;
};
const TKeyLabel key_labels[] = {
    {KEY_BACKSPACE, u"Rücktaste"},
    {KEY_ENTER, u"Eingabe"},
    {KEY_ESCAPE, u"Esc"},
    {KEY_SPACE, u"Leertaste"},
    {KEY_LEFT, u"Pfeil links"},
    {KEY_UP, u"Pfeil hoch"},
    {KEY_RIGHT, u"Pfeil rechts"},
    {KEY_DOWN, u"Pfeil runter"},
    {20, u"Feststell"},
    {33, u"Bild auf"},
    {34, u"Bild ab"},
    {35, u"Ende"},
    {36, u"Pos1"},
    {44, u"Druck"},
    {45, u"Einfg"},
    {46, u"Entf"},
    {106, u"Num *"},
    {107, u"Num +"},
    {109, u"Num -"},
    {110, u"Num ,"},
    {111, u"Num /"},
    {144, u"Num"},
    {145, u"Rollen"},
    {160, u"Shift links"},
    {161, u"Shift rechts"},
    {162, u"Strg links"},
    {163, u"Strg rechts"},
    {164, u"Alt"},
    {165, u"Alt Gr"},
    {186, u";"},
    {187, u"="},
    {188, u","},
    {189, u"-"},
    {190, u"."},
    {191, u"/"},
    {192, u"`"},
    {219, u"["},
    {220, u"\\"},
    {221, u"]"},
    {222, u"'"},
};
const char16_t* const keypad_label = u"Num %1"; // the keypad's digits

// What the evening is about, then a line per action, then the pad and the menus.
const char16_t* const help_intro[] = {
    u"Ein Abend im Speisesaal: Die Gäste kommen und warten auf Essen.",
    u"Nimm die Teller vom Tresen und serviere sie über den Tisch,",
    u"bevor die Zufriedenheit der Gäste aufgebraucht ist.",
    u"Jede Sekunde des Abends zählt einen Punkt.",
};
const char16_t* const help_pad_and_menus[] = {
    u"Gamepad: Steuerkreuz oder linker Stick zum Gehen,",
    u"A zum Nehmen und Servieren, Start oder B zum Menü.",
    u"Menüs: Pfeiltasten, Eingabe und Esc; F1 Anleitung, F11 Vollbild",
};
constexpr int HELP_FIRST_ROW = 2;   // the intro's first row
constexpr int HELP_ACTIONS_ROW = 7; // the first action's row, after a free row

// The hint: walking, taking and serving, and the way to the menu, each with its keys and the pad.
const char16_t* const hint_lines[] = {
    u"Gehen: %1 (Gamepad: Steuerkreuz, Stick)",
    u"Nehmen und servieren: %1 (Gamepad: A)",
    u"Zum Menü: %1 (Gamepad: Start oder B)",
};
constexpr int HINT_FIRST_ROW = 6; // over the floor inside the table, above the host's start

const char16_t* const closing_line = u"Zurück ins Menü: %1 oder B am Gamepad";
constexpr int CLOSING_ROW = 17; // below the name's bar, hiding no figure

TString with_keys(const char16_t* text, const TString& keys) {
    TString line = text;
    size_t at = line.find(u"%1");
    return at == TString::npos ? line : line.replace(at, 2, keys);
}

bool bound(TAction action, int key) {
    for (int k : bindings[action])
        if (k == key) return true;
    return false;
}

} // namespace

TString control_text(TControlText text) {
    return control_texts[text];
}

TString action_label(TAction action) {
    return action_labels[action];
}

TString key_label(int code) {
    if (code == 0) return control_text(TEXT_NO_KEY);
    if (code >= 96 && code <= 105) return with_keys(keypad_label, int_to_string(code - 96));
    for (const TKeyLabel& key : key_labels)
        if (key.code == code) return key.label;
    return key_name(code);
}

TString action_keys_text(TAction action) {
    TString text;
    for (int key : bindings[action])
        if (key != 0) text += (text.empty() ? u"" : control_text(TEXT_OR)) + key_label(key);
    return text.empty() ? control_text(TEXT_NO_KEY) : text;
}

TString walk_keys_text() {
    static const struct {
        TAction action;
        int arrow;
    } ways[] = {{ACTION_WALK_UP, KEY_UP},
                {ACTION_WALK_LEFT, KEY_LEFT},
                {ACTION_WALK_DOWN, KEY_DOWN},
                {ACTION_WALK_RIGHT, KEY_RIGHT}};
    bool arrows = true;
    for (const auto& way : ways) arrows = arrows && bound(way.action, way.arrow);
    TString others;
    bool any_other = false;
    for (const auto& way : ways) {
        TString keys;
        for (int key : bindings[way.action])
            if (key != 0 && !(arrows && key == way.arrow))
                keys += (keys.empty() ? u"" : u"/") + key_label(key);
        any_other = any_other || !keys.empty();
        others += (others.empty() ? u"" : u" ") + (keys.empty() ? u"-" : keys);
    }
    if (!arrows) return others;
    TString text = control_text(TEXT_ARROW_KEYS);
    return any_other ? text + control_text(TEXT_OR) + others : text;
}

std::vector<TTextRow> help_rows() {
    std::vector<TTextRow> rows;
    int row = HELP_FIRST_ROW;
    for (const char16_t* line : help_intro) rows.push_back({row++, line});
    row = HELP_ACTIONS_ROW;
    for (int a = 0; a < ACTION_COUNT; ++a)
        rows.push_back({row++, action_label(TAction(a)) + u": " + action_keys_text(TAction(a))});
    for (const char16_t* line : help_pad_and_menus) rows.push_back({row++, line});
    for (TTextRow& r : rows) r.text = fitted_to_long_bar(r.text);
    return rows;
}

std::vector<TTextRow> hint_rows() {
    const TString keys[] = {walk_keys_text(), action_keys_text(ACTION_TAKE_SERVE),
                            action_keys_text(ACTION_MENU)};
    std::vector<TTextRow> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back({HINT_FIRST_ROW + i, fitted_to_long_bar(with_keys(hint_lines[i], keys[i]))});
    return rows;
}

TTextRow closing_row() {
    return {CLOSING_ROW,
            fitted_to_long_bar(with_keys(closing_line, action_keys_text(ACTION_MENU)))};
}

TString fitted_to_long_bar(const TString& text) {
    if (text_width(text) <= LONG_BAR_TEXT_WIDTH) return text;
    TString cut = text;
    while (!cut.empty() && text_width(cut + u"...") > LONG_BAR_TEXT_WIDTH) cut.pop_back();
    return cut + u"...";
}
