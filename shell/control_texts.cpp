// control_texts.cpp -- the texts about the controls, and the lines made of them and of the keys
// bound now, in the language in force. "%1" in a text stands for the keys it names.
#include "shell/control_texts.h"

#include "runtime/input.h"
#include "runtime/key_names.h"
#include "runtime/language.h"
#include "runtime/text.h"
#include "shell/menu_bars.h"

namespace {

const TText control_texts[TEXT_COUNT] = {
    _(u"Taste drücken"),
    _(u"keine Taste"),
    // TRANSLATORS: between two keys, with a blank on either side
    _(u" oder "),
    // TRANSLATORS: the four arrow keys, each walking its own way
    _(u"Pfeiltasten"),
};

const TText action_labels[ACTION_COUNT] = {
    _(u"Nach links gehen"), _(u"Nach oben gehen"),      _(u"Nach rechts gehen"),
    _(u"Nach unten gehen"), _(u"Nehmen und servieren"), _(u"Zum Menü"),
};

// The names the game shows for keys whose name in the settings file is not what the keyboard
// says; every other key is shown by that name. The keypad's and the punctuation's are the same
// in every language.
struct TKeyLabel {
    int code;
    TText label;
};
const TKeyLabel key_labels[] = {
    {KEY_BACKSPACE, _(u"Rücktaste")},
    {KEY_ENTER, _(u"Eingabe")},
    // TRANSLATORS: the Escape key
    {KEY_ESCAPE, _(u"Esc")},
    {KEY_SPACE, _(u"Leertaste")},
    {KEY_LEFT, _(u"Pfeil links")},
    {KEY_UP, _(u"Pfeil hoch")},
    {KEY_RIGHT, _(u"Pfeil rechts")},
    {KEY_DOWN, _(u"Pfeil runter")},
    {20, _(u"Feststell")},
    {33, _(u"Bild auf")},
    {34, _(u"Bild ab")},
    {35, _(u"Ende")},
    {36, _(u"Pos1")},
    {44, _(u"Druck")},
    {45, _(u"Einfg")},
    {46, _(u"Entf")},
    // TRANSLATORS: the Num Lock key
    {144, _(u"Num")},
    {145, _(u"Rollen")},
    {160, _(u"Shift links")},
    {161, _(u"Shift rechts")},
    {162, _(u"Strg links")},
    {163, _(u"Strg rechts")},
};
const struct {
    int code;
    const char16_t* label;
} key_symbols[] = {
    {106, u"Num *"}, {107, u"Num +"},  {109, u"Num -"}, {110, u"Num ,"}, {111, u"Num /"},
    {164, u"Alt"},   {165, u"Alt Gr"}, {186, u";"},     {187, u"="},     {188, u","},
    {189, u"-"},     {190, u"."},      {191, u"/"},     {192, u"`"},     {219, u"["},
    {220, u"\\"},    {221, u"]"},      {222, u"'"},
};
const char16_t* const keypad_digit = u"Num "; // before the digit

// What the evening is about, then a line per action, then the pad and the menus.
const TText help_intro[] = {
    _(u"Ein Abend im Speisesaal: Die Gäste kommen und warten auf Essen."),
    _(u"Nimm die Teller vom Tresen und serviere sie über den Tisch,"),
    _(u"bevor die Zufriedenheit der Gäste aufgebraucht ist."),
    _(u"Jede Sekunde des Abends zählt einen Punkt."),
};
const TText help_pad_and_menus[] = {
    _(u"Gamepad: Steuerkreuz oder linker Stick zum Gehen,"),
    _(u"A zum Nehmen und Servieren, Start oder B zum Menü."),
    _(u"Menüs: Pfeiltasten, Eingabe und Esc; F1 Anleitung, F11 Vollbild"),
};
constexpr int HELP_FIRST_ROW = 2;   // the intro's first row
constexpr int HELP_ACTIONS_ROW = 7; // the first action's row, after a free row

// The hint: walking, taking and serving, and the way to the menu, each with its keys and the pad.
const TText hint_lines[] = {
    // TRANSLATORS: %1 is the keys that walk, such as "Pfeiltasten oder W A S D"
    _(u"Gehen: %1 (Gamepad: Steuerkreuz, Stick)"),
    // TRANSLATORS: %1 is the keys that take and serve, such as "Leertaste oder E"
    _(u"Nehmen und servieren: %1 (Gamepad: A)"),
    // TRANSLATORS: %1 is the keys that lead to the menu, such as "Esc"
    _(u"Zum Menü: %1 (Gamepad: Start oder B)"),
};
constexpr int HINT_FIRST_ROW = 6; // over the floor inside the table, above the host's start

// TRANSLATORS: %1 is the keys that lead to the menu, such as "Esc"
const TText closing_line = _(u"Zurück ins Menü: %1 oder B am Gamepad");
constexpr int CLOSING_ROW = 17; // below the name's bar, hiding no figure

TString with_keys(const TString& text, const TString& keys) {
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
    if (code >= 96 && code <= 105) return keypad_digit + int_to_string(code - 96);
    for (const TKeyLabel& key : key_labels)
        if (key.code == code) return key.label;
    for (const auto& key : key_symbols)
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
    for (const TText& line : help_intro) rows.push_back({row++, line});
    row = HELP_ACTIONS_ROW;
    for (int a = 0; a < ACTION_COUNT; ++a)
        rows.push_back({row++, action_label(TAction(a)) + u": " + action_keys_text(TAction(a))});
    for (const TText& line : help_pad_and_menus) rows.push_back({row++, line});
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
