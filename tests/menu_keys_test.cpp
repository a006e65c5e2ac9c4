// menu_keys_test.cpp -- the title menu steered with the keyboard: key sequences through every
// view and what they end in, the highlight drawn exactly as a hovered bar, the mouse taking the
// lead back, Escape and F1 in each view, and a menu no key touched drawing the very pixels it
// drew before keys could steer it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "shell/evening.h"
#include "shell/highscores.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"
#include "shell/settings.h"
#include "shell/title_menu.h"
#include "tests/harness.h"

namespace {

// A title menu on a state of the test's own, run a frame at a time as run_title_menu runs it.
struct TMenu {
    TMenuState state;
    bool ended = false; // the program ended (end_program)
    TMenu() {
        load_menu_images();
        focus_enter_menu();
    }
    void frame() {
        try {
            title_menu_frame(state);
        } catch (const TProgramEnd&) {
            ended = true;
        }
    }
    void tap(int key) {
        script_tap(key);
        frame();
    }
    // The view as the next frame draws it, read straight from the drawing.
    std::vector<uint32_t> picture(int rows = 608) {
        clear_screen();
        draw_menu_view(state);
        std::vector<uint32_t> pixels = script_read_pixels(0, 0, 800, rows);
        clear_screen();
        return pixels;
    }
};

// Keys by the letters of a sequence: d Down, u Up, l Left, r Right, s S, w W, a A, D D, e Enter,
// p Space, x Escape, 1 F1.
int key_of(char c) {
    switch (c) {
    case 'd':
        return KEY_DOWN;
    case 'u':
        return KEY_UP;
    case 'l':
        return KEY_LEFT;
    case 'r':
        return KEY_RIGHT;
    case 's':
        return 'S';
    case 'w':
        return 'W';
    case 'a':
        return 'A';
    case 'D':
        return 'D';
    case 'e':
        return KEY_ENTER;
    case 'p':
        return KEY_SPACE;
    case 'x':
        return KEY_ESCAPE;
    default:
        return KEY_F1;
    }
}

enum TEnd { IN_VIEW, PLAY, PROGRAM_ENDED };

struct TSequence {
    const char* keys;
    TEnd end;
    int view;     // the view it ends in, while in the menu
    float volume; // the volume it leaves (0.8 when untouched)
};

// The main view has "Spielen", "Highscore", "Optionen", "Beenden" and "Anleitung" (rows 3, 5,
// 7, 9, 13); the settings view the volume bar, "Vollbildmodus:", "Übernehmen", "Zurück",
// "Sprache:" and "Steuerung" (rows 3, 5, 7, 9, 11, 13).
const TSequence sequences[] = {
    {"de", PLAY, MENU_MAIN, 0.8f},              // the first Down: the first bar
    {"ue", IN_VIEW, MENU_HELP, 0.8f},           // the first Up: the last bar
    {"dde", IN_VIEW, MENU_HIGHSCORES, 0.8f},    // "Highscore"
    {"sssp", IN_VIEW, MENU_SETTINGS, 0.8f},     // S and Space as well
    {"uue", PROGRAM_ENDED, MENU_MAIN, 0.8f},    // "Beenden"
    {"dddddde", PLAY, MENU_MAIN, 0.8f},         // Down wraps from the last bar to the first
    {"due", IN_VIEW, MENU_HELP, 0.8f},          // and Up from the first to the last
    {"e", IN_VIEW, MENU_MAIN, 0.8f},            // Enter with nothing highlighted does nothing
    {"dddedrr", IN_VIEW, MENU_SETTINGS, 0.9f},  // Right on the volume bar, twice
    {"dddedl", IN_VIEW, MENU_SETTINGS, 0.75f},  // Left
    {"dddedDa", IN_VIEW, MENU_SETTINGS, 0.8f},  // D and A
    {"ddderr", IN_VIEW, MENU_SETTINGS, 0.8f},   // Right on no bar changes nothing
    {"dddedrrrrrr", IN_VIEW, MENU_SETTINGS, 1}, // the volume stops at 1
    {"dddex", IN_VIEW, MENU_MAIN, 0.8f},        // Escape goes back from the settings
    {"dddedrx", IN_VIEW, MENU_MAIN, 0.8f},      // ... dropping the volume changed
    {"dddeuuue", IN_VIEW, MENU_MAIN, 0.8f},     // "Zurück" in the settings
    {"dddeue", IN_VIEW, MENU_CONTROLS, 0.8f},   // "Steuerung"
    {"dddeuex", IN_VIEW, MENU_SETTINGS, 0.8f},  // Escape in "Steuerung": to the settings
    {"ddex", IN_VIEW, MENU_MAIN, 0.8f},         // Escape goes back from the highscores
    {"ddede", IN_VIEW, MENU_MAIN, 0.8f},        // their only bar is "Zurück"
    {"1", IN_VIEW, MENU_HELP, 0.8f},            // F1 in the main view
    {"1x", IN_VIEW, MENU_MAIN, 0.8f},           // Escape leaves the help
    {"ddd1x", IN_VIEW, MENU_MAIN, 0.8f},        // F1 with a bar highlighted
    {"ddde1", IN_VIEW, MENU_HELP, 0.8f},        // F1 in the settings
    {"ddde1x", IN_VIEW, MENU_SETTINGS, 0.8f},   // ... back to the settings
    {"ddde1de", IN_VIEW, MENU_SETTINGS, 0.8f},  // ... with "Zurück", the help's only bar
    {"dde1x", IN_VIEW, MENU_HIGHSCORES, 0.8f},  // F1 in the highscores and back
    {"dddeue1x", IN_VIEW, MENU_CONTROLS, 0.8f}, // F1 in "Steuerung" and back
    {"x", PROGRAM_ENDED, MENU_MAIN, 0.8f},      // Escape in the main view ends the program
    {"ddexx", PROGRAM_ENDED, MENU_MAIN, 0.8f},  // ... also once back there
};

TEST(MenuKeys, KeySequencesEndInTheirViewOrValue) {
    start_test_game();
    write_file("data/highscore.dat", "Kopf\r\nAnna,125\r\n");
    script_mouse_move(400, 600); // on no bar
    for (const TSequence& s : sequences) {
        SCOPED_TRACE(s.keys);
        set_volume(0.8f);
        TMenu menu;
        for (const char* c = s.keys; *c && !menu.ended && !menu.state.leave_menu; ++c)
            menu.tap(key_of(*c));
        menu.frame(); // the last press's view change shows
        TEnd end = menu.ended ? PROGRAM_ENDED : menu.state.leave_menu ? PLAY : IN_VIEW;
        EXPECT_EQ(end, s.end);
        if (end == IN_VIEW) {
            EXPECT_EQ(menu.state.menu_mode, s.view);
        }
        EXPECT_FLOAT_EQ(sound_volume, s.volume);
    }
}

// "Neuer Abend" joins the bars once the evening is over.
TEST(MenuKeys, TheHighlightVisitsNeuerAbendOnceItIsShown) {
    start_test_game();
    ending_started = 1;
    script_mouse_move(400, 600);
    TMenu menu;
    for (char c : std::string("ddddd")) menu.tap(key_of(c));
    menu.tap(KEY_ENTER);
    EXPECT_EQ(ending_started, 0) << "the fifth bar is \"Neuer Abend\"";
    EXPECT_EQ(menu.state.leave_menu, 1);
}

// The menu's pictures with the game's own font and with the built-in one.
class MenuPictures : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        start_test_game();
        if (GetParam()) set_image_font(nullptr);
    }
};

TEST_P(MenuPictures, TheHighlightIsDrawnExactlyAsAHoveredBar) {
    for (int presses : {1, 2, 3, 5}) { // rows 3, 5, 7 and 13
        int row = presses == 5 ? 13 : 1 + 2 * presses;
        script_mouse_move(400, 32 * row + 16);
        TMenu menu;
        menu.frame();
        std::vector<uint32_t> hovered = menu.picture();
        script_mouse_move(400, 600); // on no bar: only the highlight can show
        menu.frame();
        for (int i = 0; i < presses; ++i) menu.tap(KEY_DOWN);
        EXPECT_EQ(menu.picture(), hovered) << "row " << row;
    }
}

TEST_P(MenuPictures, MovingTheMouseHandsTheLeadBackAndTheHighlightFollowsIt) {
    script_mouse_move(400, 600);
    TMenu menu;
    menu.frame();
    std::vector<uint32_t> untouched = menu.picture();
    script_mouse_move(400, 240);
    menu.frame();
    std::vector<uint32_t> hovered_7 = menu.picture(); // "Optionen"
    script_mouse_move(400, 304);
    menu.frame();
    std::vector<uint32_t> hovered_9 = menu.picture(); // "Beenden"
    script_mouse_move(400, 600);
    menu.frame();

    menu.tap(KEY_DOWN);
    menu.tap(KEY_DOWN);          // "Highscore" highlighted
    script_mouse_move(400, 240); // the pointer leads again, onto "Optionen"
    menu.frame();
    EXPECT_EQ(menu.picture(), hovered_7);
    menu.tap(KEY_DOWN); // from the hovered bar to the next; the pointer stays on "Optionen"
    EXPECT_EQ(menu.picture(), hovered_9);
    script_mouse_move(400, 600); // off every bar: nothing shows hovered
    menu.frame();
    EXPECT_EQ(menu.picture(), untouched);
    script_click(400, 240); // and a click does what it always did
    menu.frame();
    menu.frame();
    EXPECT_EQ(menu.state.menu_mode, MENU_SETTINGS);
}

INSTANTIATE_TEST_SUITE_P(GameFontAndBuiltInFont, MenuPictures, testing::Bool());

uint64_t pixels_hash(const std::vector<uint32_t>& pixels) {
    uint64_t hash = 1469598103934665603ull; // FNV-1a over the RGBA values
    for (uint32_t p : pixels) hash = (hash ^ p) * 1099511628211ull;
    return hash;
}

// A menu no key has touched draws what it drew before keys could steer it: the hashes of these
// frames were taken from the game of that time (built-in font; only the rows above the bars
// added since, "Anleitung" and "Steuerung" on row 13, and a language row on 11, are compared).
TEST(MenuKeys, AMenuNoKeyTouchedDrawsThePixelsItAlwaysDrew) {
    const struct {
        const char* name;
        int view, x, y, rows, evening_over;
        uint64_t hash;
    } frames[] = {
        {"main, no bar hovered", MENU_MAIN, 400, 600, 400, 0, 0x46d1889bcd8a550bull},
        {"main, Optionen hovered", MENU_MAIN, 400, 240, 400, 0, 0x990178569733cca3ull},
        {"main, Neuer Abend hovered", MENU_MAIN, 5, 368, 400, 1, 0x5b6f27749442a587ull},
        {"highscores", MENU_HIGHSCORES, 400, 600, 608, 0, 0x48064b4c6178b992ull},
        {"highscores, Zurück hovered", MENU_HIGHSCORES, 400, 464, 608, 0, 0x358fce45102de5bcull},
        {"settings", MENU_SETTINGS, 400, 600, 336, 0, 0x73f4f39aed7977daull},
        {"settings, volume hovered", MENU_SETTINGS, 400, 112, 336, 0, 0xa11627c7440549beull},
    };
    start_test_game();
    set_image_font(nullptr);
    write_file("data/highscore.dat", "Kopf\r\nAnna,125\r\nBert,61\r\n");
    read_highscores();
    for (const auto& f : frames) {
        ending_started = f.evening_over;
        script_mouse_move(f.x, f.y);
        TMenu menu;
        menu.state.menu_mode = f.view;
        for (int i = 0; i < 3; ++i) menu.frame(); // the real loop, the mouse alone
        EXPECT_EQ(pixels_hash(menu.picture(f.rows)), f.hash) << f.name;
    }
}

} // namespace
