// english_test.cpp -- every text of the game in English and in German: each view drawn in both
// languages shows its texts where the German ones stand, the German views are the same after
// English was shown, and every text fits its bar, its key cell or its place on the back wall with
// the game's font and with the built-in font, numbers and names at their widest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/disciple.h"
#include "room/room.h"
#include "runtime/actions.h"
#include "runtime/catalogue.h"
#include "runtime/clock.h"
#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/language.h"
#include "runtime/text.h"
#include "scoring/hud.h"
#include "shell/controls_view.h"
#include "shell/display.h"
#include "shell/evening.h"
#include "shell/menu_bars.h"
#include "shell/name_entry.h"
#include "shell/play_hints.h"
#include "shell/settings.h"
#include "shell/settings_view.h"
#include "shell/title_menu.h"
#include "tests/harness.h"

namespace {

// Where a text stands, and so how much room it has.
enum class TPlace {
    bar,         // a menu bar's label, centred: between the bar's ends, x = 128 to 672
    row_label,   // a settings row's label at x = 128, ending before `x` (the slider or the value)
    row_value,   // a settings row's value from `x` on, ending before the bar's right end at 672
    caption,     // a back-wall caption centred on (x, 33), within 80 pixels either side
    long_bar,    // a long bar over play or the closing picture, centred: x = 128 to 672
    menu_line,   // a long bar of a menu view (over the menu's floor), centred: x = 128 to 672
    cell,        // a key's cell of the keys view, centred on x, 176 pixels wide
    chosen_cell, // the same, in the colour of the cell in focus or waiting
};

// What the menu row above a text holds: the bottom of a bar there reaches into the text's row.
enum class TAbove { nothing, button, long_bar };

struct TShownText {
    TPlace place;
    int row; // the menu row of the bar
    int x;   // see TPlace
    TString german, english;
    TAbove above = TAbove::nothing;
};

struct TView {
    const char* name;
    std::function<void()> draw; // draws the view on a cleared screen
    std::vector<TShownText> texts;
};

constexpr int BAR_LEFT = 128, BAR_RIGHT = 672;     // the bar's paper between its two ends
constexpr int CAPTION_ROOM = 160;                  // a back-wall caption's place, centred on its x
constexpr int CELL_ROOM = 176;                     // a key cell's place: its centre's distance to
constexpr int FIRST_CELL = 400, SECOND_CELL = 576; // the next one's; the cells' centres

// The widest character a name may hold in the current font.
char16_t widest_name_char() {
    char16_t widest = u' ';
    for (int c = 32; c <= 255; ++c)
        if (name_char_allowed(c) && text_width(TString(1, char16_t(c))) > text_width({widest}))
            widest = char16_t(c);
    return widest;
}

void draw_menu(int mode) {
    TMenuState menu;
    menu.menu_mode = mode;
    draw_menu_view(menu);
}

// The keys view showing these keys (drawn from the bindings, which are then the defaults again).
void draw_keys_view(const TBindings& keys) {
    bindings = keys;
    TMenuState menu;
    open_controls_view(menu);
    bindings = default_bindings;
    draw_menu_view(menu);
}

// The keys view's rows: an action's name, then its two cells, each row below the one before.
std::vector<TShownText>
key_rows(const std::vector<std::pair<const char16_t*, const char16_t*>>& names,
         const std::vector<std::pair<const char16_t*, const char16_t*>>& cells) {
    std::vector<TShownText> texts;
    for (size_t a = 0; a < names.size(); ++a) {
        int row = 3 + int(a);
        TAbove above = a == 0 ? TAbove::nothing : TAbove::button;
        if (names[a].first)
            texts.push_back({TPlace::row_label, row, FIRST_CELL - CELL_ROOM / 2, names[a].first,
                             names[a].second, above});
        for (int slot = 0; slot < 2; ++slot)
            if (const auto& c = cells[2 * a + size_t(slot)]; c.first)
                texts.push_back(
                    {TPlace::cell, row, slot ? SECOND_CELL : FIRST_CELL, c.first, c.second, above});
    }
    return texts;
}

// Lines on long bars one below the other from menu row `row` on; the first has nothing above.
std::vector<TShownText> stacked_lines(TPlace place, int row,
                                      const std::vector<std::pair<TString, TString>>& lines) {
    std::vector<TShownText> texts;
    for (const auto& [german, english] : lines) {
        TAbove above = texts.empty() ? TAbove::nothing : TAbove::long_bar;
        texts.push_back({place, row++, 0, german, english, above});
    }
    return texts;
}

template <typename T> void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The help view, the keys view (with every key that has a name of its own), the hint at an
// evening's first play and the closing picture's line.
std::vector<TView> control_views() {
    std::vector<TShownText> help =
        stacked_lines(TPlace::menu_line, 2,
                      {{u"Ein Abend im Speisesaal: Die Gäste kommen und warten auf Essen.",
                        u"An evening in the dining room: guests come in and wait for food."},
                       {u"Nimm die Teller vom Tresen und serviere sie über den Tisch,",
                        u"Take the plates from the counter and serve them across the table"},
                       {u"bevor die Zufriedenheit der Gäste aufgebraucht ist.",
                        u"before the guests' contentment runs out."},
                       {u"Jede Sekunde des Abends zählt einen Punkt.",
                        u"Every second of the evening counts one point."}});
    append(help, stacked_lines(
                     TPlace::menu_line, 7,
                     {{u"Nach links gehen: Pfeil links oder A", u"Walk left: Left arrow or A"},
                      {u"Nach oben gehen: Pfeil hoch oder W", u"Walk up: Up arrow or W"},
                      {u"Nach rechts gehen: Pfeil rechts oder D", u"Walk right: Right arrow or D"},
                      {u"Nach unten gehen: Pfeil runter oder S", u"Walk down: Down arrow or S"},
                      {u"Nehmen und servieren: Leertaste oder E", u"Take and serve: Space or E"},
                      {u"Zum Menü: Esc", u"To the menu: Esc"},
                      {u"Gamepad: Steuerkreuz oder linker Stick zum Gehen,",
                       u"Gamepad: the d-pad or the left stick to walk,"},
                      {u"A zum Nehmen und Servieren, Start oder B zum Menü.",
                       u"A to take and serve, Start or B to the menu."},
                      {u"Menüs: Pfeiltasten, Eingabe und Esc; F1 Anleitung, F11 Vollbild",
                       u"Menus: arrow keys, Enter and Esc; F1 How to Play, F11 full screen"}}));
    help.push_back({TPlace::bar, 17, 0, u"Zurück", u"Back"});

    std::vector<TShownText> keys = key_rows({{u"Nach links gehen", u"Walk left"},
                                             {u"Nach oben gehen", u"Walk up"},
                                             {u"Nach rechts gehen", u"Walk right"},
                                             {u"Nach unten gehen", u"Walk down"},
                                             {u"Nehmen und servieren", u"Take and serve"},
                                             {u"Zum Menü", u"To the menu"}},
                                            {{u"Pfeil links", u"Left arrow"},
                                             {u"A", u"A"},
                                             {u"Pfeil hoch", u"Up arrow"},
                                             {u"W", u"W"},
                                             {u"Pfeil rechts", u"Right arrow"},
                                             {u"D", u"D"},
                                             {u"Pfeil runter", u"Down arrow"},
                                             {u"S", u"S"},
                                             {u"Leertaste", u"Space"},
                                             {u"E", u"E"},
                                             {u"Esc", u"Esc"},
                                             {u"keine Taste", u"no key"}});
    keys.push_back({TPlace::bar, 10, 0, u"Standard", u"Defaults"});
    keys.push_back({TPlace::bar, 12, 0, u"Übernehmen", u"Apply"});
    keys.push_back({TPlace::bar, 14, 0, u"Zurück", u"Back"});

    const TBindings more_keys = {
        {{KEY_BACKSPACE, KEY_ENTER}, {20, 33}, {34, 35}, {36, 44}, {45, 46}, {144, 145}}};
    const TBindings sided_keys = {{{160, 161}, {162, 163}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    auto none = std::pair<const char16_t*, const char16_t*>{nullptr, nullptr};
    return {
        {"help view",
         [] {
             bindings = default_bindings;
             draw_menu(MENU_HELP);
         },
         help},
        {"keys view", [] { draw_keys_view(default_bindings); }, keys},
        {"keys view, a cell waiting for its key",
         [] {
             TMenuState menu;
             open_controls_view(menu);
             script_click(FIRST_CELL, 3 * 32 + 16);
             draw_menu_view(menu); // takes the click
             clear_screen();
             draw_menu_view(menu);
             stop_waiting_for_key();
             script_mouse_move(0, 590);
         },
         {{TPlace::chosen_cell, 3, FIRST_CELL, u"Taste drücken", u"Press a key"}}},
        {"keys view, more keys", [more_keys] { draw_keys_view(more_keys); },
         key_rows({none, none, none, none, none, none}, {{u"Rücktaste", u"Backspace"},
                                                         {u"Eingabe", u"Enter"},
                                                         {u"Feststell", u"Caps Lock"},
                                                         {u"Bild auf", u"Page Up"},
                                                         {u"Bild ab", u"Page Down"},
                                                         {u"Ende", u"End"},
                                                         {u"Pos1", u"Home"},
                                                         {u"Druck", u"Print"},
                                                         {u"Einfg", u"Insert"},
                                                         {u"Entf", u"Delete"},
                                                         {u"Num", u"Num Lock"},
                                                         {u"Rollen", u"Scroll Lock"}})},
        {"keys view, keys by side", [sided_keys] { draw_keys_view(sided_keys); },
         key_rows({none, none}, {{u"Shift links", u"Left Shift"},
                                 {u"Shift rechts", u"Right Shift"},
                                 {u"Strg links", u"Left Ctrl"},
                                 {u"Strg rechts", u"Right Ctrl"}})},
        {"hint at the first play",
         [] {
             bindings = default_bindings;
             reset_play_hints();
             first_play_hint();
         },
         stacked_lines(TPlace::long_bar, 6,
                       {{u"Gehen: Pfeiltasten oder W A S D (Gamepad: Steuerkreuz, Stick)",
                         u"Walk: arrow keys or W A S D (gamepad: d-pad, stick)"},
                        {u"Nehmen und servieren: Leertaste oder E (Gamepad: A)",
                         u"Take and serve: Space or E (gamepad: A)"},
                        {u"Zum Menü: Esc (Gamepad: Start oder B)",
                         u"To the menu: Esc (gamepad: Start or B)"}})},
        {"closing picture's line",
         [] {
             entry_offered = 0;
             entry_showing_since = millisecs() - 2000;
             closing_hint();
         },
         {{TPlace::long_bar, 17, 0, u"Zurück ins Menü: Esc oder B am Gamepad",
           u"Back to the menu: Esc or B on the gamepad"}}},
    };
}

// The views, with every number and name at its widest, in the current font.
std::vector<TView> views() {
    TString name(NAME_MAX_LENGTH, widest_name_char());
    auto bar = [](int row, const char16_t* de, const char16_t* en) {
        return TShownText{TPlace::bar, row, 0, de, en};
    };
    std::vector<TView> all = {
        {"main view",
         [] {
             ending_started = 0;
             draw_menu(MENU_MAIN);
         },
         {bar(3, u"Spielen", u"Play"), bar(5, u"Highscore", u"High Scores"),
          bar(7, u"Optionen", u"Options"), bar(9, u"Beenden", u"Quit"),
          bar(13, u"Anleitung", u"How to Play")}},
        {"main view after an evening",
         [] {
             ending_started = 1;
             draw_menu(MENU_MAIN);
         },
         {bar(11, u"Neuer Abend", u"New Evening")}},
        {"settings view",
         [] {
             fullscreen = 0;
             draw_menu(MENU_SETTINGS);
         },
         {{TPlace::row_label, 3, 576, u"Soundlautstärke:", u"Sound volume:"},
          {TPlace::row_label, 5, 640, u"Vollbildmodus:", u"Full screen:"},
          {TPlace::row_value, 5, 640, u"Aus", u"Off"},
          bar(7, u"Übernehmen", u"Apply"),
          bar(9, u"Zurück", u"Back"),
          {TPlace::row_label, LANGUAGE_ROW, LANGUAGE_VALUE_X, u"Sprache:", u"Language:"},
          {TPlace::row_value, LANGUAGE_ROW, LANGUAGE_VALUE_X, u"Deutsch", u"English"},
          bar(13, u"Steuerung", u"Controls")}},
        {"settings view, full screen on",
         [] {
             fullscreen = 1;
             draw_menu(MENU_SETTINGS);
         },
         {{TPlace::row_value, 5, 640, u"An", u"On"}}},
        {"highscore view", [] { draw_menu(MENU_HIGHSCORES); }, {bar(14, u"Zurück", u"Back")}},
        {"back wall",
         [] {
             average_contentment = served_percent = 100;
             visitor_count = 9999;
             score = 99999;
             score_time = millisecs() + 1000000; // no point added while the test draws
             THud::draw();
         },
         {{TPlace::caption, 0, 700, u"Zufrieden: 100%", u"Satisfied: 100%"},
          {TPlace::caption, 0, 540, u"Versorgt: 100%", u"Served: 100%"},
          {TPlace::caption, 0, 100, u"Besucher: 9999", u"Visitors: 9999"},
          {TPlace::caption, 0, 260, u"Punkte: 99999", u"Points: 99999"}}},
        {"name entry",
         [name] {
             name_entry_reset(); // a new showing, which finds that the points enter the table
             score = 99999;
             entry_name = name;
             name_entry_frame();
         },
         {{TPlace::long_bar, NAME_ENTRY_ROW, 0, u"Punkte: 99999   Dein Name: " + name + u"_",
           u"Points: 99999   Your name: " + name + u"_"}}},
        {"name entry, saved",
         [] {
             entry_rank = 10;
             name_entry_frame();
         },
         {{TPlace::long_bar, NAME_ENTRY_ROW, 0, u"Platz 10", u"Rank 10"}}},
    };
    append(all, control_views());
    return all;
}

// The box a text covers in its place, two pixels around it.
struct TBox {
    int x, y, w, h;
};

TBox box_of(const TShownText& t, const TString& text) {
    int w = text_width(text), h = text_height(), line = 32 * t.row + 11 - h / 2;
    switch (t.place) {
    case TPlace::row_label:
        return {BAR_LEFT - 2, line - 2, w + 4, h + 4};
    case TPlace::row_value:
        return {t.x - 2, line - 2, w + 4, h + 4};
    case TPlace::caption:
        return {t.x - w / 2 - 2, 33 - h / 2 - 2, w + 4, h + 4};
    case TPlace::cell:
    case TPlace::chosen_cell:
        return {t.x - w / 2 - 2, line - 2, w + 4, h + 4};
    default: // centred on a bar
        return {(800 - w) / 2 - 2, line - 2, w + 4, h + 4};
    }
}

// The text drawn alone in its place as the bars and the back wall draw their texts.
void draw_alone(const TShownText& t, const TString& text) {
    clear_screen();
    if (t.place != TPlace::caption && t.place != TPlace::long_bar)
        for (int c = 0; c <= 25; ++c) // the menu's floor
            for (int r = 0; r <= 19; ++r) draw_image(tile_images[0].get(), 32.0f * c, 32.0f * r, 0);
    if (t.above == TAbove::button) menu_button(u"", t.row - 1, 1);
    if (t.above == TAbove::long_bar) menu_long_text_line(u"", t.row - 1);
    switch (t.place) {
    case TPlace::bar:
        menu_button(text, t.row, 0);
        break;
    case TPlace::row_label:
        menu_button(text, t.row, 1);
        break;
    case TPlace::row_value:
        menu_button(u"", t.row, 1);
        set_color(0, 0, 0);
        draw_text(text, float(t.x), float(32 * t.row + 11 - text_height() / 2));
        break;
    case TPlace::caption:
        set_color(0, 0, 0);
        draw_text_centred(text, t.x, 33, 1, 1);
        break;
    case TPlace::long_bar:
    case TPlace::menu_line:
        menu_long_text_line(text, t.row);
        break;
    case TPlace::cell:
    case TPlace::chosen_cell:
        menu_button(u"", t.row, 1);
        draw_bar_text(text, t.x, t.row, t.place == TPlace::cell ? label_color : chosen_cell_color);
        break;
    }
    set_color(255, 255, 255);
}

std::vector<uint32_t> pixels(const TBox& b) {
    return script_read_pixels(b.x, b.y, b.w, b.h);
}

// How many pixels of two pictures of one box differ (gtest would print whole vectors).
long differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + long(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
}

// The game started in German with the menu's pictures, the pointer on no bar, the cursor of the
// name entry shown.
void start_views() {
    start_test_game();
    load_menu_images();
    script_mouse_move(0, 590);
    script_set_clock(1000);
}

TEST(English, EachViewShowsItsTextsInEitherLanguageWhereTheGermanOnesStand) {
    start_views();
    for (TLanguage language : {TLanguage::german, TLanguage::english}) {
        set_language(language);
        for (const TView& view : views()) {
            clear_screen();
            view.draw();
            std::vector<std::vector<uint32_t>> shown;
            for (const TShownText& t : view.texts)
                shown.push_back(
                    pixels(box_of(t, language == TLanguage::german ? t.german : t.english)));
            for (size_t i = 0; i < view.texts.size(); ++i) {
                const TShownText& t = view.texts[i];
                TString text = language == TLanguage::german ? t.german : t.english;
                draw_alone(t, text);
                EXPECT_EQ(differing(shown[i], pixels(box_of(t, text))), 0)
                    << view.name << ": \"" << string_to_utf8(text) << "\"";
            }
        }
    }
}

TEST(English, TheGermanViewsAreTheSameBeforeAndAfterEnglish) {
    start_views();
    std::vector<std::vector<uint32_t>> before;
    for (const TView& view : views()) {
        clear_screen();
        view.draw();
        before.push_back(script_read_pixels(0, 0, 800, 608));
    }
    set_language(TLanguage::english);
    for (const TView& view : views()) clear_screen(), view.draw();
    set_language(TLanguage::german);
    std::vector<TView> again = views();
    for (size_t i = 0; i < again.size(); ++i) {
        clear_screen();
        again[i].draw();
        EXPECT_EQ(differing(before[i], script_read_pixels(0, 0, 800, 608)), 0) << again[i].name;
    }
}

// The pixels a text has to spare in its place.
int room_left(const TShownText& t, const TString& text) {
    int w = text_width(text);
    switch (t.place) {
    case TPlace::row_label:
        return t.x - BAR_LEFT - w;
    case TPlace::row_value:
        return BAR_RIGHT - t.x - w;
    case TPlace::caption:
        return CAPTION_ROOM - w;
    case TPlace::cell:
    case TPlace::chosen_cell:
        return CELL_ROOM - w;
    default: // centred: the room is shared by both sides
        return BAR_RIGHT - BAR_LEFT - w;
    }
}

TEST(English, EveryTextFitsItsPlaceWithTheGameFontAndTheBuiltInFont) {
    start_views();
    ASSERT_NE(ui_font, nullptr) << "the game's font did not load";
    const struct {
        const char* name;
        TGlyphFont* font;
    } fonts[] = {{"the game's font", ui_font.get()}, {"the built-in font", nullptr}};
    for (const auto& font : fonts) {
        set_image_font(font.font);
        std::vector<std::pair<int, std::string>> fits; // pixels to spare, and what
        for (const TView& view : views())
            for (const TShownText& t : view.texts)
                for (const TString& text : {t.german, t.english}) {
                    int room = room_left(t, text);
                    EXPECT_GE(room, 0)
                        << font.name << ", " << view.name << ": \"" << string_to_utf8(text)
                        << "\" is " << -room << " pixels too wide";
                    fits.push_back(
                        {room, std::string(view.name) + ": \"" + string_to_utf8(text) + "\""});
                }
        std::sort(fits.begin(), fits.end());
        std::printf("%s: the tightest fits (pixels to spare)\n", font.name);
        for (size_t i = 0; i < fits.size() && i < 10; ++i)
            std::printf("  %4d  %s\n", fits[i].first, fits[i].second.c_str());
    }
    set_image_font(ui_font.get());
}

// Whether `text` stands in `shown`; "%1" in it stands for the keys filled in, so its pieces
// around the "%1" stand there in their order.
bool shown_in(const TString& shown, const TString& text) {
    size_t from = 0;
    for (size_t start = 0;;) {
        size_t mark = text.find(u"%1", start);
        size_t at = shown.find(text.substr(start, mark - start), from);
        if (at == TString::npos) return false;
        if (mark == TString::npos) return true;
        from = at + (mark - start);
        start = mark + 2;
    }
}

TEST(English, EveryTextOfTheCatalogueIsMeasuredInItsPlace) {
    start_views();
    TCatalogue catalogue = read_catalogue(u"locale/en/LC_MESSAGES/zedoria.mo");
    ASSERT_EQ(catalogue.error, "");
    std::vector<TView> all = views();
    for (const auto& [german, english] : catalogue.translations) {
        bool placed = false;
        for (const TView& view : all)
            for (const TShownText& t : view.texts)
                placed = placed || (shown_in(t.german, german) && shown_in(t.english, english));
        EXPECT_TRUE(placed) << "\"" << string_to_utf8(german)
                            << "\" is shown in no view of this test: add where it stands";
    }
}

} // namespace
