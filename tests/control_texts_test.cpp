// control_texts_test.cpp -- the texts about the controls: the help view, the hint at an evening's
// first play and the closing picture's line name the keys bound now; every text fits its bar with
// the game's font and with the built-in one, in German and in English; the hint goes after 15 s or
// at the first dish served and comes back only with a new evening; the closing line waits for the
// name and two seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/player.h"
#include "runtime/actions.h"
#include "runtime/clock.h"
#include "runtime/graphics.h"
#include "runtime/image.h"
#include "runtime/input.h"
#include "runtime/key_names.h"
#include "runtime/language.h"
#include "runtime/text.h"
#include "scoring/hud.h"
#include "shell/control_texts.h"
#include "shell/display.h"
#include "shell/evening.h"
#include "shell/help_view.h"
#include "shell/menu_bars.h"
#include "shell/name_entry.h"
#include "shell/play_hints.h"
#include "tests/harness.h"

namespace {

std::string utf8(const TString& text) {
    return string_to_utf8(text);
}

// The text of a row of the help view.
std::string help_row(int row) {
    for (const TTextRow& r : help_rows())
        if (r.row == row) return utf8(r.text);
    return "(no row " + std::to_string(row) + ")";
}

std::vector<std::string> hint_texts() {
    std::vector<std::string> texts;
    for (const TTextRow& r : hint_rows()) texts.push_back(utf8(r.text));
    return texts;
}

const struct {
    const char* name;
    std::function<void()> bind;
    const char* walk_left; // help view, row 7
    const char* take;      // row 11
    const char* menu;      // row 12
    std::vector<std::string> hint;
    const char* closing;
} bound_texts[] = {
    {"the defaults",
     [] {},
     "Nach links gehen: Pfeil links oder A",
     "Nehmen und servieren: Leertaste oder E",
     "Zum Menü: Esc",
     {"Gehen: Pfeiltasten oder W A S D (Gamepad: Steuerkreuz, Stick)",
      "Nehmen und servieren: Leertaste oder E (Gamepad: A)",
      "Zum Menü: Esc (Gamepad: Start oder B)"},
     "Zurück ins Menü: Esc oder B am Gamepad"},
    {"J for A, Q besides Escape",
     [] {
         bind_key(bindings, ACTION_WALK_LEFT, 1, 'J');
         bind_key(bindings, ACTION_MENU, 1, 'Q');
     },
     "Nach links gehen: Pfeil links oder J",
     "Nehmen und servieren: Leertaste oder E",
     "Zum Menü: Esc oder Q",
     {"Gehen: Pfeiltasten oder W J S D (Gamepad: Steuerkreuz, Stick)",
      "Nehmen und servieren: Leertaste oder E (Gamepad: A)",
      "Zum Menü: Esc oder Q (Gamepad: Start oder B)"},
     "Zurück ins Menü: Esc oder Q oder B am Gamepad"},
    {"I J K L alone, Enter to serve",
     [] {
         bindings[ACTION_WALK_LEFT] = {'J', 0};
         bindings[ACTION_WALK_UP] = {'I', 0};
         bindings[ACTION_WALK_RIGHT] = {'L', 0};
         bindings[ACTION_WALK_DOWN] = {'K', 0};
         bindings[ACTION_TAKE_SERVE] = {0, KEY_ENTER};
     },
     "Nach links gehen: J",
     "Nehmen und servieren: Eingabe",
     "Zum Menü: Esc",
     {"Gehen: I J K L (Gamepad: Steuerkreuz, Stick)", "Nehmen und servieren: Eingabe (Gamepad: A)",
      "Zum Menü: Esc (Gamepad: Start oder B)"},
     "Zurück ins Menü: Esc oder B am Gamepad"},
    {"the arrows alone, no key to serve, the keypad",
     [] {
         for (int a = ACTION_WALK_LEFT; a <= ACTION_WALK_DOWN; ++a) bindings[a][1] = 0;
         bindings[ACTION_TAKE_SERVE] = {0, 0};
         bindings[ACTION_MENU] = {key_with_name(u"Keypad0"), 0};
     },
     "Nach links gehen: Pfeil links",
     "Nehmen und servieren: keine Taste",
     "Zum Menü: Num 0",
     {"Gehen: Pfeiltasten (Gamepad: Steuerkreuz, Stick)",
      "Nehmen und servieren: keine Taste (Gamepad: A)", "Zum Menü: Num 0 (Gamepad: Start oder B)"},
     "Zurück ins Menü: Num 0 oder B am Gamepad"},
    {"the arrows in other ways",
     [] {
         bindings[ACTION_WALK_LEFT] = {KEY_RIGHT, 0};
         bindings[ACTION_WALK_RIGHT] = {KEY_LEFT, 'D'};
     },
     "Nach links gehen: Pfeil rechts",
     "Nehmen und servieren: Leertaste oder E",
     "Zum Menü: Esc",
     {}, // the walking line is too long for its bar: see walk_keys_text
     "Zurück ins Menü: Esc oder B am Gamepad"},
};

TEST(ControlTexts, TheLinesNameTheKeysBoundNow) {
    start_test_game();
    for (const auto& b : bound_texts) {
        SCOPED_TRACE(b.name);
        bindings = default_bindings;
        b.bind();
        EXPECT_EQ(help_row(7), b.walk_left);
        EXPECT_EQ(help_row(11), b.take);
        EXPECT_EQ(help_row(12), b.menu);
        if (!b.hint.empty()) {
            EXPECT_EQ(hint_texts(), b.hint);
        }
        EXPECT_EQ(utf8(closing_row().text), b.closing);
    }
    // Each direction by its own keys (up, left, down, right) while an arrow key walks another way.
    bindings[ACTION_WALK_LEFT] = {KEY_RIGHT, 0};
    bindings[ACTION_WALK_RIGHT] = {KEY_LEFT, 'D'};
    EXPECT_EQ(utf8(walk_keys_text()), "Pfeil hoch/W Pfeil rechts Pfeil runter/S Pfeil links/D");
    bindings[ACTION_WALK_UP] = {0, 0};
    EXPECT_EQ(utf8(walk_keys_text()), "- Pfeil rechts Pfeil runter/S Pfeil links/D");
}

std::vector<uint32_t> pixels_of_row(int row) {
    return script_read_pixels(0, 32 * row, 800, 32);
}

// The help view draws its lines as they are now: a key bound anew shows at once.
TEST(ControlTexts, TheHelpViewShowsAKeyBoundAnew) {
    start_test_game();
    load_menu_images();
    TMenuState menu;
    bind_key(bindings, ACTION_WALK_LEFT, 1, 'J');
    clear_screen();
    help_view(menu);
    std::vector<uint32_t> shown = pixels_of_row(7);
    clear_screen();
    menu_long_text_line(u"Nach links gehen: Pfeil links oder J", 7);
    EXPECT_EQ(shown, pixels_of_row(7));
    clear_screen();
}

// Every text on a bar stays on the bar's table, with the game's font and with the built-in one.
TEST(ControlTexts, EveryTextFitsItsBarWithBothFonts) {
    start_test_game();
    for (int fit = 0; fit < 4; ++fit) {
        bool builtin = fit % 2 == 1;
        set_language(fit < 2 ? TLanguage::german : TLanguage::english);
        SCOPED_TRACE(std::string(builtin ? "built-in font, " : "game font, ") +
                     (fit < 2 ? "German" : "English"));
        set_image_font(builtin ? nullptr : ui_font.get());
        bindings = default_bindings;
        std::vector<TString> lines;
        for (const TTextRow& r : help_rows()) lines.push_back(r.text);
        for (const TTextRow& r : hint_rows()) lines.push_back(r.text);
        lines.push_back(closing_row().text);
        for (int t = 0; t < TEXT_COUNT; ++t) lines.push_back(control_text(TControlText(t)));
        for (const TString& line : lines) {
            EXPECT_LE(text_width(line), LONG_BAR_TEXT_WIDTH) << utf8(line);
            EXPECT_EQ(line.find(u"..."), TString::npos) << utf8(line) << ": cut";
        }
        // The keys view: an action's name at x = 128, then two cells centred on x = 400 and
        // 576, each as wide as the widest key shown, with room between them; the second ends
        // on the bar's table.
        int label = 0, cell = text_width(control_text(TEXT_PRESS_KEY));
        for (int a = 0; a < ACTION_COUNT; ++a)
            label = std::max(label, text_width(action_label(TAction(a))));
        for (int code = 0; code < 256; ++code)
            if (code == 0 || key_bindable(code)) cell = std::max(cell, text_width(key_label(code)));
        EXPECT_LE(128 + label + 8, 400 - cell / 2);
        EXPECT_LE(400 + cell / 2 + 8, 576 - cell / 2);
        EXPECT_LE(576 + cell / 2, 128 + LONG_BAR_TEXT_WIDTH);
        // Keys with the longest names everywhere: the lines are cut to fit, not wider.
        int longest[] = {163, 161, 162, 160, 33, 34, 36, 35, 46, 45, 44, 20};
        for (int a = 0, k = 0; a < ACTION_COUNT; ++a)
            for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) bindings[a][slot] = longest[k++];
        for (const TTextRow& r : hint_rows()) EXPECT_LE(text_width(r.text), LONG_BAR_TEXT_WIDTH);
        for (const TTextRow& r : help_rows()) EXPECT_LE(text_width(r.text), LONG_BAR_TEXT_WIDTH);
        EXPECT_EQ(utf8(hint_rows()[0].text).substr(utf8(hint_rows()[0].text).size() - 3), "...");
    }
    bindings = default_bindings;
    set_language(TLanguage::german);
}

// Whether `draw` draws anything on the long bars' width of menu rows `row` to `row` + `rows` - 1,
// on a cleared screen.
bool draws_on_rows(void (*draw)(), int row, int rows) {
    clear_screen();
    draw();
    std::vector<uint32_t> pixels = script_read_pixels(96, 32 * row, 608, 32 * rows);
    clear_screen();
    return std::any_of(pixels.begin(), pixels.end(),
                       [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
}

bool hint_shows() {
    return draws_on_rows(first_play_hint, 6, 3);
}

TEST(ControlTexts, TheHintGoesAfterFifteenSecondsOrTheFirstDishServed) {
    start_test_game();
    load_menu_images();
    script_set_clock(100000);
    EXPECT_TRUE(hint_shows());
    script_set_clock(115000);
    EXPECT_TRUE(hint_shows());
    script_set_clock(115001);
    EXPECT_FALSE(hint_shows());
    script_set_clock(100000); // gone, it stays gone
    EXPECT_FALSE(hint_shows());

    start_new_evening(); // a new evening shows it again, until the first dish is served
    EXPECT_TRUE(hint_shows());
    hands_state = HANDS_CARRYING;
    EXPECT_TRUE(hint_shows());
    hands_state = HANDS_PUTTING_DOWN;
    EXPECT_FALSE(hint_shows());
    hands_state = HANDS_EMPTY;
    EXPECT_FALSE(hint_shows());
}

bool was_drawn(const TImagePtr& image) {
    return image && image->frame_generations[0] != 0;
}

// In play the hint is drawn over the room from the first frame on, and no longer once gone.
TEST(ControlTexts, PlayDrawsTheHintOverTheRoom) {
    start_test_game();
    load_menu_images();
    auto bars_in_next_frames = [](int frames) {
        auto& generations = menu_images[0]->frame_generations;
        generations.assign(generations.size(), 0);
        play_frames(frames);
        return was_drawn(menu_images[0]);
    };
    EXPECT_TRUE(bars_in_next_frames(1));
    EXPECT_TRUE(bars_in_next_frames(30));
    script_advance_clock(15000);
    EXPECT_FALSE(bars_in_next_frames(2));
}

// Whether closing_hint draws its bar now, `ms` after the closing picture's showing began.
bool closing_line_shows(int ms) {
    script_set_clock(entry_showing_since + ms);
    return draws_on_rows(closing_hint, 17, 1);
}

TEST(ControlTexts, TheClosingLineShowsOnceNoNameIsTypedAndThePictureShowedAlone) {
    start_test_game();
    load_menu_images();
    ending_started = 1;
    ending_sequence_active = 1;
    score = 1; // the points do not make a full table
    std::string full = "Kopf\r\n";
    for (int i = 0; i < 10; ++i) full += "Anna,500\r\n";
    write_file("data/highscore.dat", full);
    play_frames(1);
    ASSERT_EQ(entry_offered, 0);
    EXPECT_FALSE(closing_line_shows(1999));
    EXPECT_TRUE(closing_line_shows(2000));

    write_file("data/highscore.dat", "Kopf\r\nAnna,5\r\n");
    score = 100;
    script_tap(KEY_ESCAPE);
    play_frames(2); // left, and a new showing: now the points make the table
    play_frames(1);
    ASSERT_EQ(entry_offered, 1);
    EXPECT_FALSE(closing_line_shows(5000)) << "shown while the name is typed";
    script_char('Z');
    script_tap(KEY_ENTER);
    play_frames(1);
    ASSERT_EQ(entry_rank, 1);
    EXPECT_TRUE(closing_line_shows(5000));
}

} // namespace
