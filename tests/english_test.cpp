// english_test.cpp -- every text of the game in English and in German: each view drawn in both
// languages shows its texts where the German ones stand, the German views are the same after
// English was shown, and every text fits its bar or its place on the back wall with the game's
// font and with the built-in font, numbers and names at their widest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "characters/disciple.h"
#include "room/room.h"
#include "runtime/catalogue.h"
#include "runtime/clock.h"
#include "runtime/graphics.h"
#include "runtime/language.h"
#include "runtime/text.h"
#include "scoring/hud.h"
#include "shell/display.h"
#include "shell/evening.h"
#include "shell/menu_bars.h"
#include "shell/name_entry.h"
#include "shell/settings.h"
#include "shell/settings_view.h"
#include "shell/title_menu.h"
#include "tests/harness.h"

namespace {

// Where a text stands, and so how much room it has.
enum class TPlace {
    bar,       // a menu bar's label, centred: between the bar's ends, x = 128 to 672
    row_label, // a settings row's label at x = 128, ending before `x` (the slider or the value)
    row_value, // a settings row's value from `x` on, ending before the bar's right end at 672
    caption,   // a back-wall caption centred on (x, 33), within 80 pixels either side
    long_bar,  // the name entry's long bar, centred: x = 128 to 672
};

struct TShownText {
    TPlace place;
    int row; // the menu row of the bar
    int x;   // see TPlace
    TString german, english;
};

struct TView {
    const char* name;
    std::function<void()> draw; // draws the view on a cleared screen
    std::vector<TShownText> texts;
};

constexpr int BAR_LEFT = 128, BAR_RIGHT = 672; // the bar's paper between its two ends
constexpr int CAPTION_ROOM = 160;              // a back-wall caption's place, centred on its x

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

// The views, with every number and name at its widest, in the current font.
std::vector<TView> views() {
    TString name(NAME_MAX_LENGTH, widest_name_char());
    auto bar = [](int row, const char16_t* de, const char16_t* en) {
        return TShownText{TPlace::bar, row, 0, de, en};
    };
    return {
        {"main view",
         [] {
             ending_started = 0;
             draw_menu(MENU_MAIN);
         },
         {bar(3, u"Spielen", u"Play"), bar(5, u"Highscore", u"High Scores"),
          bar(7, u"Optionen", u"Options"), bar(9, u"Beenden", u"Quit")}},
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
          {TPlace::row_value, LANGUAGE_ROW, LANGUAGE_VALUE_X, u"Deutsch", u"English"}}},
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
        menu_long_text_line(text, t.row);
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

TEST(English, EveryTextOfTheCatalogueIsMeasuredInItsPlace) {
    start_views();
    TCatalogue catalogue = read_catalogue(u"locale/en/LC_MESSAGES/zedoria.mo");
    ASSERT_EQ(catalogue.error, "");
    std::vector<TView> all = views();
    for (const auto& [german, english] : catalogue.translations) {
        bool placed = false;
        for (const TView& view : all)
            for (const TShownText& t : view.texts)
                placed = placed || (t.german.find(german) != TString::npos &&
                                    t.english.find(english) != TString::npos);
        EXPECT_TRUE(placed) << "\"" << string_to_utf8(german)
                            << "\" is shown in no view of this test: add where it stands";
    }
}

} // namespace
