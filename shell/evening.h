// evening.h -- the evening: its own state, its frames of play, and starting it afresh.
//
// The main loop runs run_play_loop after every "Spielen"; the title menu shows "Neuer Abend" once
// ending_started is 1 and calls start_new_evening for it. Start-up sets the first arrival time.
#pragma once

extern int ending_started; // 1 from the frame in which the closing walk began; never cleared
extern int ending_sequence_active; // 1 once the host has reached the head of the table
extern int next_arrival_time;      // millisecs after which the next guest comes in

void set_first_arrival_time(); // the first guest of the evening comes in 5 s from now
// Frames of play until the menu is asked for (Escape, the pad's Start or B), the window loses
// the focus or a pad is pulled out.
void run_play_loop();
void play_frame(); // one frame of play: exactly one of its three branches
// Puts every piece of the evening back to its start ("Neuer Abend"): the host, the cook, the
// guests and their seats, the dishes, the points, both ending flags, the next arrival in 5 s,
// twelve new closing figures, the generator seeded from the clock, the first play's hint. No
// picture is loaded again.
void start_new_evening();
