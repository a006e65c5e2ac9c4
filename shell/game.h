// game.h -- the spine of the game: start-up and the main loop.
//
// main() calls start_game() once and then run_main_loop(), which never returns; the program ends
// only through end_program(). Tests on the scripted platform call the same functions.
#pragma once

void start_game();                 // every start-up step up to the main loop, in order
void load_game_resources();        // calls every loader of the game once, in a fixed order
[[noreturn]] void run_main_loop(); // title menu and play, alternating until the program ends
