// evening.cpp -- the evening's state, the play frame with its three branches, the play loop and
// the new evening.
#include "shell/evening.h"

#include "characters/cook.h"
#include "characters/disciple.h"
#include "characters/dish.h"
#include "characters/player.h"
#include "room/path_search.h"
#include "room/room.h"
#include "runtime/actions.h"
#include "runtime/clock.h"
#include "runtime/input.h"
#include "runtime/random.h"
#include "scoring/ending.h"
#include "scoring/hud.h"
#include "shell/frame.h"
#include "shell/name_entry.h"
#include "shell/play_hints.h"

int ending_started = 0;
int ending_sequence_active = 0;
int next_arrival_time = 0;

void set_first_arrival_time() {
    next_arrival_time = millisecs() + 5000;
}

// A guest comes in every 30 seconds while seats are free; the time moves on even when none is.
static void check_arrival() {
    if (millisecs() > next_arrival_time) {
        next_arrival_time = millisecs() + 30000;
        if (free_seats > 0) TDisciple::spawn();
    }
}

// The evening is over: the host is handed the way to the gap at the head of the table, (12, 3).
static void begin_closing_walk() {
    walk_distances = compute_path_distances(12, 3);
    walk_goal_col = 12;
    walk_goal_row = 3;
    TPlayer::choose_next_cell();
    ending_started = 1;
}

// The closing walk: the host walks by himself while the cook and the guests carry on. Once he
// has arrived, only the closing picture is drawn and nothing of the evening moves any more.
static void closing_frame() {
    if (ending_started == 0) begin_closing_walk();
    if (ending_sequence_active == 1) {
        draw_ending();
        name_entry_frame(); // the evening's points into the table, when they make it
        closing_hint();
        return;
    }
    TRoom::draw_floor();
    TRoom::draw_room_rows();
    TPlayer::walk_step();
    if (walk_arrived == 1) ending_sequence_active = 1; // the closing picture from the next frame
    TCook::update();
    TDisciple::update_all();
    THud::draw(); // a second time, over everything the row pass drew
}

void play_frame() {
    if (average_contentment > 20 && ending_started == 0) {
        TRoom::draw_floor();
        TRoom::draw_room_rows();
        TPlayer::update();
        TCook::update();
        TDisciple::update_all();
        check_arrival();
        first_play_hint();
    } else {
        closing_frame();
    }
    finish_frame();
}

// While a name is typed over the closing picture, a key of the menu's that types goes into the
// name rather than to the menu.
static bool menu_asked() {
    bool typing = ending_sequence_active == 1 && entry_offered == 1;
    return action_hit(ACTION_MENU, typing) != 0;
}

// The menu's keys (Escape), the pad's Start or B, the window losing the focus (the player went to
// another window) or a pad pulled out return to the title menu; a focus lost or a pad pulled out
// before play began does not count.
void run_play_loop() {
    focus_lost();
    pad_removed();
    while (!menu_asked() && focus_lost() == 0 && pad_removed() == 0) play_frame();
    name_entry_leave();
}

void start_new_evening() {
    set_first_arrival_time();
    seed_rand(millisecs());
    ending_started = 0;
    ending_sequence_active = 0;
    TPlayer::reset();
    TCook::reset();
    TRoom::release_seats();
    TDisciple::reset_all();
    TDish::reset_all();
    THud::reset();
    choose_ending_figures();
    name_entry_reset();
    reset_play_hints();
}
