// game.cpp -- start-up and the main loop.
#include "shell/game.h"

#include "characters/cook.h"
#include "characters/disciple.h"
#include "characters/dish.h"
#include "characters/player.h"
#include "characters/sounds.h"
#include "room/room.h"
#include "runtime/clock.h"
#include "runtime/data_table.h"
#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/paths.h"
#include "runtime/random.h"
#include "scoring/ending.h"
#include "scoring/hud.h"
#include "shell/display.h"
#include "shell/evening.h"
#include "shell/frame.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/language_choice.h"
#include "shell/settings.h"
#include "shell/title_menu.h"

void start_game() {
    restore_data(room_map_data);
    // The game's tables and lists are globals of their subsystems with static storage: they exist
    // from program start, zero-filled, in the order their owners define them. Only the arrival
    // time reads the clock.
    set_first_arrival_time();
    seed_rand(millisecs());
    read_game_config();
    choose_start_language();
    read_settings(-1); // a saved full-screen choice opens the game full screen
    read_key_bindings();
    open_game_display(fullscreen);
    start_pads(path_to_read(u"data/gamecontrollerdb.txt", TUserFolder::config));
    start_frame_timer();
    set_auto_mid_handle(1);
    set_mask_color(255, 0, 255);
    load_door_image();
    set_auto_mid_handle(0);
    load_ui_font();
    load_game_resources();
}

void load_game_resources() {
    TRoom::read_room_map();
    TRoom::load_tile_images();
    TPlayer::load();
    TCook::load();
    TDisciple::load();
    TDish::load();
    THud::load();
    // The closing picture's pieces are centred on the positions of its layout file.
    set_auto_mid_handle(1);
    load_ending_images();
    choose_ending_figures();
    read_ending_layout();
    set_auto_mid_handle(0);
    load_game_sounds();
}

void run_main_loop() {
    for (;;) {
        run_title_menu(); // returns after "Spielen"; Escape and "Beenden" end the program there
        run_play_loop();  // returns on Escape: back to the menu, the evening kept as it is
    }
}
