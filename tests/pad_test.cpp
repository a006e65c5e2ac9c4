// pad_test.cpp -- a pad through SDL's virtual joystick and SDL's game controller interface, as the
// game takes a real one: the d-pad and the stick walk (the stick past its dead zone only), A takes
// and serves, Start and B leave play, the menus steered with it, a pad plugged in and pulled out
// while the game runs, and a pad SDL knows only from the user's mapping file.
#include <gtest/gtest.h>

#include <string>

#include "characters/dish.h"
#include "characters/player.h"
#include "runtime/input.h"
#include "shell/evening.h"
#include "shell/game.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"
#include "shell/title_menu.h"
#include "tests/harness.h"

namespace {

// The host in the middle of the floor, facing down, and a pad plugged in and taken.
int start_with_pad() {
    start_test_game();
    int pad = script_pad_plug();
    play_frames(1);
    player_x = 384, player_y = 320;
    return pad;
}

// How far the host walks in 10 frames with the pad held so.
struct TWalk {
    float dx, dy;
};
TWalk walk_with(const std::function<void()>& hold, const std::function<void()>& release) {
    float x = player_x, y = player_y;
    hold();
    play_frames(10);
    release();
    play_frames(2);
    TWalk walk{player_x - x, player_y - y};
    player_x = 384, player_y = 320;
    return walk;
}

TEST(Pad, TheDpadAndTheStickPastItsDeadZoneWalkTheHost) {
    int pad = start_with_pad();
    const struct {
        const char* name;
        int button; // -1: the stick
        int axis, value;
        bool walks_x, walks_y; // and toward the sign of the button's or axis's direction
        float sign;
    } cases[] = {
        {"d-pad left", SCRIPT_PAD_DPAD_LEFT, 0, 0, true, false, -1},
        {"d-pad right", SCRIPT_PAD_DPAD_RIGHT, 0, 0, true, false, 1},
        {"d-pad up", SCRIPT_PAD_DPAD_UP, 0, 0, false, true, -1},
        {"d-pad down", SCRIPT_PAD_DPAD_DOWN, 0, 0, false, true, 1},
        {"stick full left", -1, SCRIPT_PAD_STICK_X, -32768, true, false, -1},
        {"stick half right", -1, SCRIPT_PAD_STICK_X, 16000, true, false, 1},
        {"stick up past a third", -1, SCRIPT_PAD_STICK_Y, -11000, false, true, -1},
        {"stick down", -1, SCRIPT_PAD_STICK_Y, 32767, false, true, 1},
        {"stick within the dead zone", -1, SCRIPT_PAD_STICK_X, 10000, false, false, 0},
        {"stick within it, other way", -1, SCRIPT_PAD_STICK_Y, -10900, false, false, 0},
    };
    for (const auto& c : cases) {
        TWalk walk = walk_with(
            [&] {
                if (c.button >= 0)
                    script_pad_button(pad, c.button, true);
                else
                    script_pad_axis(pad, c.axis, c.value);
            },
            [&] {
                if (c.button >= 0)
                    script_pad_button(pad, c.button, false);
                else
                    script_pad_axis(pad, c.axis, 0);
            });
        EXPECT_EQ(walk.dx, c.walks_x ? c.sign * 20 : 0) << c.name;
        EXPECT_EQ(walk.dy, c.walks_y ? c.sign * 20 : 0) << c.name;
    }
}

TEST(Pad, ATakesAndServesStartAndBLeavePlay) {
    int pad = start_with_pad();
    player_x = 384, player_y = 522; // at the counter, facing it
    auto dish_before_him = [] {
        for (TDish* d : dish_list)
            if (d->x == 384 && d->y == 544) return true;
        return false;
    };
    for (int frame = 0; frame < 1000 && !dish_before_him(); ++frame) play_frames(1);
    ASSERT_TRUE(dish_before_him());
    script_pad_button(pad, SCRIPT_PAD_A, true);
    ASSERT_TRUE(play_frames(1));
    EXPECT_EQ(hands_state, HANDS_PICKING_UP);
    script_pad_button(pad, SCRIPT_PAD_A, false);
    for (int button : {SCRIPT_PAD_START, SCRIPT_PAD_B}) {
        script_pad_button(pad, button, true);
        EXPECT_FALSE(play_frames(5)) << "button " << button << " did not leave play";
        script_pad_button(pad, button, false);
        EXPECT_TRUE(play_frames(2));
    }
}

TEST(Pad, ThePadSteersTheMenus) {
    int pad = start_with_pad();
    load_menu_images();
    focus_enter_menu();
    TMenuState menu;
    auto press = [&](int button) {
        script_pad_button(pad, button, true);
        title_menu_frame(menu);
        script_pad_button(pad, button, false);
        title_menu_frame(menu);
    };
    script_mouse_move(400, 600);
    press(SCRIPT_PAD_B); // nothing in the main view
    EXPECT_EQ(menu.menu_mode, MENU_MAIN);
    press(SCRIPT_PAD_DPAD_DOWN);
    script_pad_axis(pad, SCRIPT_PAD_STICK_Y, 30000); // the stick: "Highscore"
    title_menu_frame(menu);
    script_pad_axis(pad, SCRIPT_PAD_STICK_Y, 0);
    title_menu_frame(menu);
    press(SCRIPT_PAD_A);
    EXPECT_EQ(menu.menu_mode, MENU_HIGHSCORES);
    press(SCRIPT_PAD_B);
    EXPECT_EQ(menu.menu_mode, MENU_MAIN);
    press(SCRIPT_PAD_DPAD_DOWN); // a new view: the first bar, "Spielen"
    press(SCRIPT_PAD_A);
    EXPECT_EQ(menu.leave_menu, 1);
}

TEST(Pad, APadPluggedInLaterIsTakenAndOnePulledOutInPlayReturnsToTheMenu) {
    start_test_game();
    play_frames(1);
    int pad = script_pad_plug(); // while the game runs
    EXPECT_TRUE(play_frames(2));
    player_x = 384, player_y = 320;
    script_pad_button(pad, SCRIPT_PAD_DPAD_RIGHT, true);
    play_frames(10);
    EXPECT_EQ(player_x, 384 + 20) << "the pad plugged in was not taken";

    int frame = 0; // pulled out in the third frame, with the d-pad still held
    EXPECT_FALSE(play_frames(10, [&] {
        if (++frame == 3) script_pad_unplug(pad);
    })) << "play went on with the pad gone";
    EXPECT_EQ(frame, 3);
    EXPECT_EQ(pad_down(PAD_RIGHT), 0);
    EXPECT_TRUE(play_frames(5)) << "a pad pulled out before play began cut it short";

    int second = script_pad_plug();
    play_frames(1);
    TWalk walk = walk_with([&] { script_pad_button(second, SCRIPT_PAD_DPAD_LEFT, true); },
                           [&] { script_pad_button(second, SCRIPT_PAD_DPAD_LEFT, false); });
    EXPECT_EQ(walk.dx, -20) << "a pad plugged in again was not taken";
}

// Two pads at once: what one holds stays held while the other lets go.
TEST(Pad, TwoPadsHoldTheirInputsTogether) {
    int first = start_with_pad();
    int second = script_pad_plug();
    play_frames(1);
    script_pad_button(first, SCRIPT_PAD_DPAD_RIGHT, true);
    script_pad_button(second, SCRIPT_PAD_DPAD_RIGHT, true);
    play_frames(2);
    script_pad_button(second, SCRIPT_PAD_DPAD_RIGHT, false);
    play_frames(2);
    EXPECT_EQ(pad_down(PAD_RIGHT), 1);
    script_pad_button(first, SCRIPT_PAD_DPAD_RIGHT, false);
    play_frames(2);
    EXPECT_EQ(pad_down(PAD_RIGHT), 0);
}

// A pad SDL does not know is no pad until the user's gamecontrollerdb.txt maps it (here its
// fourth button to the d-pad's right), plugged in before the game starts or while it runs; a
// file that maps nothing for this system is named once. SDL's game controllers start once in a
// process: each case runs in a process of its own.
struct TMappingCase {
    const char* name;
    const char* file; // the file's line; GUID stands for the pad's GUID; nullptr: no file
    bool taken;
    const char* said;
};

class MappingFile : public testing::TestWithParam<TMappingCase> {};

TEST_P(MappingFile, APadSdlDoesNotKnowIsTakenWhereTheFileMapsIt) {
    const TMappingCase& c = GetParam();
    enter_scratch_folder();
    int before_start = script_pad_plug(false);
    std::string line = c.file ? c.file : "";
    if (size_t at = line.find("GUID"); at != std::string::npos)
        line.replace(at, 4, script_pad_guid(before_start));
    if (c.file) write_file("data/gamecontrollerdb.txt", line);
    testing::internal::CaptureStderr();
    start_game();
    std::string said = testing::internal::GetCapturedStderr();
    if (*c.said) {
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    } else {
        EXPECT_EQ(said.find("gamecontrollerdb"), std::string::npos) << said;
    }
    int while_running = script_pad_plug(false);
    play_frames(1);
    for (int pad : {before_start, while_running}) {
        player_x = 384, player_y = 320;
        TWalk walk = walk_with([&] { script_pad_button(pad, 3, true); },
                               [&] { script_pad_button(pad, 3, false); });
        EXPECT_EQ(walk.dx, c.taken ? 20 : 0) << (pad == before_start ? "before" : "while running");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MappingFile,
    testing::Values(
        TMappingCase{"no_file", nullptr, false, ""},
        TMappingCase{"mapped",
                     "# a pad of mine\nGUID,my pad,a:b0,b:b1,start:b2,dpright:b3,leftx:a0,"
                     "lefty:a1,platform:Linux,\n",
                     true, ""},
        TMappingCase{"mapping_nothing", "GUID,my pad,a:b0,dpright:b3,platform:Windows,\n", false,
                     "zedoria: data/gamecontrollerdb.txt maps no pad for this system; it is "
                     "ignored\n"}),
    [](const testing::TestParamInfo<TMappingCase>& info) { return std::string(info.param.name); });

} // namespace
