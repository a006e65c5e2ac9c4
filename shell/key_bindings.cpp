// key_bindings.cpp -- reading the actions' keys from the game's settings file and saving them.
#include "shell/key_bindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/key_names.h"
#include "shell/game_config.h"

namespace {

const char16_t* const action_names[ACTION_COUNT] = {
    u"walk_left", u"walk_up", u"walk_right", u"walk_down", u"take_serve", u"menu",
};

// The keys a line's value gives, slot by slot; false, with the reason, when it cannot be used.
// `taken` holds the keys earlier lines gave.
bool parse_keys(const TString& value, const std::vector<int>& taken,
                std::array<int, KEYS_PER_ACTION>& keys, std::string& reason) {
    keys = {};
    std::vector<TString> names;
    for (size_t start = 0;;) {
        size_t comma = value.find(u',', start);
        names.push_back(trimmed(value.substr(start, comma - start)));
        if (comma == TString::npos) break;
        start = comma + 1;
    }
    if (names.size() > KEYS_PER_ACTION) return reason = "more than two keys", false;
    for (size_t slot = 0; slot < names.size(); ++slot) {
        if (names[slot].empty()) continue;
        int key = key_with_name(names[slot]);
        std::string name = string_to_utf8(names[slot]);
        if (key == 0) return reason = name + " is no key name", false;
        if (!key_bindable(key)) return reason = name + " cannot be bound", false;
        for (int other : keys)
            if (other == key) return reason = name + " is given twice", false;
        for (int other : taken)
            if (other == key) return reason = name + " is bound by an earlier line", false;
        keys[slot] = key;
    }
    return true;
}

} // namespace

TString binding_setting(TAction action) {
    return TString(u"key.") + action_names[action];
}

TString binding_value(const TBindings& keys, TAction action) {
    const auto& slots = keys[action];
    TString value = key_name(slots[0]);
    if (slots[1] != 0) value += u"," + key_name(slots[1]);
    return value;
}

void read_key_bindings() {
    TBindings read = default_bindings;
    bool from_file[ACTION_COUNT] = {};
    std::vector<int> taken; // the keys the file's lines gave
    for (int a = 0; a < ACTION_COUNT; ++a) {
        TString value;
        if (!saved_setting(binding_setting(TAction(a)), value)) continue;
        std::string reason;
        if (!parse_keys(value, taken, read[a], reason)) {
            report_bad_setting(binding_setting(TAction(a)), value, reason.c_str());
            read[a] = default_bindings[a];
            continue;
        }
        from_file[a] = true;
        taken.insert(taken.end(), read[a].begin(), read[a].end());
    }
    // The defaults left standing give up the keys the file gave elsewhere.
    for (int a = 0; a < ACTION_COUNT; ++a)
        for (int& key : read[a])
            if (!from_file[a] && std::find(taken.begin(), taken.end(), key) != taken.end()) key = 0;
    bindings = read;
}

bool save_key_bindings(const TBindings& keys) {
    bindings = keys;
    std::vector<TGameSetting> lines;
    for (int a = 0; a < ACTION_COUNT; ++a)
        lines.push_back({binding_setting(TAction(a)), binding_value(keys, TAction(a))});
    return save_game_settings(lines);
}
