// play_hints.cpp -- when the two hints show, and their bars.
#include "shell/play_hints.h"

#include "characters/player.h"
#include "runtime/clock.h"
#include "shell/control_texts.h"
#include "shell/menu_bars.h"
#include "shell/name_entry.h"

namespace {

constexpr int HINT_MS = 15000;         // the hint's time at most
constexpr int CLOSING_ALONE_MS = 2000; // the closing picture alone before its line shows

enum { HINT_NOT_SHOWN, HINT_SHOWING, HINT_GONE };
int hint_state = HINT_NOT_SHOWN; // the hint of this evening
int hint_end_time = 0;           // millisecs after which it goes

} // namespace

void first_play_hint() {
    if (hint_state == HINT_NOT_SHOWN) {
        hint_state = HINT_SHOWING;
        hint_end_time = millisecs() + HINT_MS;
    }
    if (hint_state != HINT_SHOWING) return;
    if (millisecs() > hint_end_time || hands_state == HANDS_PUTTING_DOWN) { // served
        hint_state = HINT_GONE;
        return;
    }
    for (const TTextRow& line : hint_rows()) menu_long_text_line(line.text, line.row);
}

void closing_hint() {
    int shown_for = int(unsigned(millisecs()) - unsigned(entry_showing_since));
    if (entry_offered == 1 || shown_for < CLOSING_ALONE_MS) return;
    TTextRow line = closing_row();
    menu_long_text_line(line.text, line.row);
}

void reset_play_hints() {
    hint_state = HINT_NOT_SHOWN;
}
