// key_bindings_test.cpp -- the keys of the actions: WASD beside the arrows, a rebound key walking
// the host, the "Steuerung" view (waiting for a key, a key that moves from another action,
// Escape stopping the wait, "Standard", "Übernehmen", "Zurück"), the "key." lines of
// data/zedoria.cfg read and written, and a menu key that types while a name is typed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/player.h"
#include "runtime/actions.h"
#include "runtime/input.h"
#include "scoring/hud.h"
#include "shell/controls_view.h"
#include "shell/evening.h"
#include "shell/game.h"
#include "shell/game_config.h"
#include "shell/key_bindings.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"
#include "shell/name_entry.h"
#include "shell/title_menu.h"
#include "tests/harness.h"

namespace {

const char* const config_file = "data/zedoria.cfg";

// How far the host walks in 10 frames of play with the key held, from the middle of the floor.
std::pair<float, float> walk_with_key(int key) {
    play_frames(1); // a frame that takes up the ticks start-up may have left
    player_x = 384, player_y = 320;
    script_key_press(key);
    play_frames(10);
    script_key_release(key);
    play_frames(1);
    return {player_x - 384, player_y - 320};
}

TEST(KeyBindings, WasdWalksBesideTheArrowsAndSoDoesAReboundKey) {
    start_test_game();
    const struct {
        int key;
        float dx, dy;
    } walks[] = {
        {'A', -20, 0},      {'D', 20, 0},     {'W', 0, -20}, {'S', 0, 20},
        {KEY_LEFT, -20, 0}, {KEY_UP, 0, -20}, {'J', 0, 0},   {'Q', 0, 0},
    };
    for (const auto& w : walks)
        EXPECT_EQ(walk_with_key(w.key), std::make_pair(w.dx, w.dy)) << "key " << w.key;
    bind_key(bindings, ACTION_WALK_LEFT, 0, 'J'); // in place of Left
    EXPECT_EQ(walk_with_key('J'), std::make_pair(-20.0f, 0.0f));
    EXPECT_EQ(walk_with_key(KEY_LEFT), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(walk_with_key('A'), std::make_pair(-20.0f, 0.0f));
    bind_key(bindings, ACTION_TAKE_SERVE, 1, 'A'); // moves from walking left
    EXPECT_EQ(walk_with_key('A'), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(bindings[ACTION_WALK_LEFT], (std::array<int, 2>{'J', 0}));
}

// The keys view on a menu state of the test's own, a frame at a time.
struct TKeysView {
    TMenuState menu;
    TKeysView() {
        load_menu_images();
        focus_enter_menu();
        open_controls_view(menu);
    }
    void frame() { title_menu_frame(menu); }
    void click(int x, int y) {
        script_click(x, y);
        frame();
    }
    void tap(int key) {
        script_tap(key);
        frame();
    }
};

// The cells: the first key at x = 400, the second at 576; the actions on rows 3 to 8.
constexpr int FIRST = 400, SECOND = 576;
int action_y(TAction action) {
    return 32 * (3 + action) + 16;
}

std::string saved_bytes(const char* left, const char* up, const char* take, const char* menu) {
    return std::string("key.walk_left=") + left + "\r\nkey.walk_up=" + up +
           "\r\nkey.walk_right=Right,D\r\nkey.walk_down=Down,S\r\nkey.take_serve=" + take +
           "\r\nkey.menu=" + menu + "\r\n";
}

TEST(KeyBindings, TheKeysViewWaitsForAKeyMovesABoundOneAndSavesOnUebernehmen) {
    start_test_game();
    script_mouse_move(400, 600);
    TKeysView view;
    view.click(SECOND, action_y(ACTION_WALK_LEFT)); // the cell of A waits
    view.tap('J');
    view.click(FIRST, action_y(ACTION_WALK_LEFT)); // the cell of Left waits
    view.tap('W');                                 // bound to walking up: it moves here
    view.click(SECOND, action_y(ACTION_WALK_UP));  // the emptied cell waits...
    view.tap(KEY_ESCAPE);                          // ...no more, and the view stays
    EXPECT_EQ(view.menu.menu_mode, MENU_CONTROLS);
    view.tap('K'); // not waiting: nothing happens to the keys
    EXPECT_EQ(bindings, default_bindings) << "the keys changed before \"Übernehmen\"";
    view.click(400, 400); // "Übernehmen"
    view.frame();
    EXPECT_EQ(view.menu.menu_mode, MENU_SETTINGS);
    EXPECT_EQ(bindings[ACTION_WALK_LEFT], (std::array<int, 2>{'W', 'J'}));
    EXPECT_EQ(bindings[ACTION_WALK_UP], (std::array<int, 2>{KEY_UP, 0}));
    EXPECT_EQ(read_file(config_file), saved_bytes("W,J", "Up", "Space,E", "Escape"));

    // "Standard" shows the defaults, "Zurück" drops them; "Standard" and "Übernehmen" keep them.
    TKeysView again;
    again.click(400, 336);
    again.click(400, 464);
    EXPECT_EQ(bindings[ACTION_WALK_LEFT], (std::array<int, 2>{'W', 'J'}));
    EXPECT_EQ(again.menu.menu_mode, MENU_SETTINGS);
    TKeysView third;
    third.click(400, 336);
    third.click(400, 400);
    EXPECT_EQ(bindings, default_bindings);
    EXPECT_EQ(read_file(config_file), saved_bytes("Left,A", "Up,W", "Space,E", "Escape"));
}

// With the keyboard alone: Down to the first cell, Right to the second, Enter; the keys that
// steer the menu are taken as the key while a cell waits, Escape and "Zurück" leave the view.
TEST(KeyBindings, TheKeysViewWorksWithTheKeyboardAlone) {
    start_test_game();
    script_mouse_move(400, 600);
    TKeysView view;
    view.tap(KEY_DOWN);
    view.tap(KEY_RIGHT);
    view.tap(KEY_ENTER);                            // the cell of A waits
    view.tap(KEY_DOWN);                             // taken as the key: it moves from walking down
    for (int i = 0; i < 5; ++i) view.tap(KEY_DOWN); // on to the menu's second cell
    view.tap(KEY_SPACE);
    view.tap('Q');
    view.tap(KEY_DOWN); // "Standard"
    view.tap(KEY_DOWN); // "Übernehmen"
    view.tap(KEY_ENTER);
    view.frame();
    EXPECT_EQ(view.menu.menu_mode, MENU_SETTINGS);
    EXPECT_EQ(bindings[ACTION_WALK_LEFT], (std::array<int, 2>{KEY_LEFT, KEY_DOWN}));
    EXPECT_EQ(bindings[ACTION_WALK_DOWN], (std::array<int, 2>{0, 'S'}));
    EXPECT_EQ(bindings[ACTION_MENU], (std::array<int, 2>{KEY_ESCAPE, 'Q'}));
    EXPECT_NE(read_file(config_file).find("key.walk_down=,S\r\n"), std::string::npos);
}

struct TFileCase {
    const char* name;
    const char* bytes; // nullptr: no file
    TBindings keys;    // what reading gives
    const char* said;  // standard error of the reading
};

constexpr int NONE = 0;
const TBindings defaults = default_bindings;
const TFileCase file_cases[] = {
    {"missing", nullptr, defaults, ""},
    {"CR LF, every action",
     "key.walk_left=J\r\nkey.walk_up=I\r\nkey.walk_right=L\r\nkey.walk_down=K\r\n"
     "key.take_serve=Enter,Space\r\nkey.menu=Escape,Q\r\n",
     {{{'J', NONE}, {'I', NONE}, {'L', NONE}, {'K', NONE}, {KEY_ENTER, KEY_SPACE}, {27, 'Q'}}},
     ""},
    {"LF, any case, spaces", "key.walk_left = left , a\nkey.menu=escape", defaults, ""},
    {"broken line",
     "key.walk_left\r\nkey.walk_up=I\r\n",
     {{{KEY_LEFT, 'A'}, {'I', NONE}, {KEY_RIGHT, 'D'}, {KEY_DOWN, 'S'}, {32, 'E'}, {27, NONE}}},
     "zedoria: data/zedoria.cfg line 1 is not a name=value line; it is ignored\n"},
    {"unknown key", "key.walk_left=Left,Foo\r\n", defaults,
     "zedoria: data/zedoria.cfg: key.walk_left=Left,Foo: Foo is no key name; the default "
     "stays\n"},
    {"three keys", "key.walk_up=Up,W,I\r\n", defaults,
     "zedoria: data/zedoria.cfg: key.walk_up=Up,W,I: more than two keys; the default stays\n"},
    {"F1", "key.menu=F1\r\n", defaults,
     "zedoria: data/zedoria.cfg: key.menu=F1: F1 cannot be bound; the default stays\n"},
    {"twice in a line", "key.menu=Q,q\r\n", defaults,
     "zedoria: data/zedoria.cfg: key.menu=Q,q: q is given twice; the default stays\n"},
    {"twice in the file",
     "key.walk_left=J\r\nkey.walk_up=J\r\n",
     {{{'J', NONE}, {KEY_UP, 'W'}, {KEY_RIGHT, 'D'}, {KEY_DOWN, 'S'}, {32, 'E'}, {27, NONE}}},
     "zedoria: data/zedoria.cfg: key.walk_up=J: J is bound by an earlier line; the default "
     "stays\n"},
    {"a key taken from a default",
     "key.take_serve=W\r\n",
     {{{KEY_LEFT, 'A'},
       {KEY_UP, NONE},
       {KEY_RIGHT, 'D'},
       {KEY_DOWN, 'S'},
       {'W', NONE},
       {27, NONE}}},
     ""},
    {"second slot, no key",
     "key.walk_left=,A\r\nkey.menu=\r\n",
     {{{NONE, 'A'}, {KEY_UP, 'W'}, {KEY_RIGHT, 'D'}, {KEY_DOWN, 'S'}, {32, 'E'}, {NONE, NONE}}},
     ""},
};

TEST(KeyBindings, TheFilesKeyLinesAreReadAsATable) {
    for (const TFileCase& c : file_cases) {
        SCOPED_TRACE(c.name);
        enter_scratch_folder();
        if (c.bytes) write_file(config_file, c.bytes);
        bindings = {};
        testing::internal::CaptureStderr();
        read_game_config();
        read_key_bindings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(bindings, c.keys);
        // What the file gives comes back the same from a save.
        TBindings read = bindings;
        ASSERT_TRUE(save_key_bindings(read));
        read_game_config();
        bindings = {};
        read_key_bindings();
        EXPECT_EQ(bindings, read);
    }
}

// Saving sets the six lines and keeps every other line as it stood; CR LF throughout.
TEST(KeyBindings, SavingKeepsTheFilesOtherLines) {
    enter_scratch_folder();
    write_file(config_file, "# mine\nlanguage=en\nkey.menu=Q\nkey.zoom=3\n");
    read_game_config();
    read_key_bindings();
    TBindings keys = bindings;
    bind_key(keys, ACTION_WALK_UP, 1, 'I');
    ASSERT_TRUE(save_key_bindings(keys));
    EXPECT_EQ(read_file(config_file),
              "# mine\r\nlanguage=en\r\nkey.menu=Q\r\nkey.zoom=3\r\nkey.walk_left=Left,A\r\n"
              "key.walk_up=Up,I\r\nkey.walk_right=Right,D\r\nkey.walk_down=Down,S\r\n"
              "key.take_serve=Space,E\r\n");
    EXPECT_EQ(bindings, keys);
}

// Start-up reads the keys before the first frame; the game's own settings file stays two lines.
TEST(KeyBindings, StartUpReadsTheKeys) {
    enter_scratch_folder();
    write_file(config_file, "key.walk_right=L\r\n");
    start_game();
    EXPECT_EQ(walk_with_key('L'), std::make_pair(20.0f, 0.0f));
    EXPECT_EQ(walk_with_key('D'), std::make_pair(0.0f, 0.0f));
}

// Over the closing picture, while the name is typed, a letter bound to the menu types; Escape
// still leaves, and once the name is saved the letter leaves too.
TEST(KeyBindings, AMenuKeyThatTypesGoesIntoTheName) {
    start_test_game();
    load_menu_images();
    write_file("data/highscore.dat", "Kopf\r\nAnna,5\r\n");
    bind_key(bindings, ACTION_MENU, 1, 'Q');
    score = 100;
    ending_started = 1;
    ending_sequence_active = 1;
    ASSERT_TRUE(play_frames(1));
    ASSERT_EQ(entry_offered, 1);
    script_tap('Q');
    script_char('Q');
    EXPECT_TRUE(play_frames(2)) << "the letter left the picture";
    EXPECT_EQ(entry_name, u"Q");
    script_tap(KEY_ENTER);
    EXPECT_TRUE(play_frames(2));
    ASSERT_EQ(entry_rank, 1);
    script_tap('Q');
    EXPECT_FALSE(play_frames(2)) << "with the name saved the letter goes to the menu";
}

} // namespace
