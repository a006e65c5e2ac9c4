// settings_view.cpp -- the settings view: the volume bar with its drag and its steps, the
// switches and the buttons.
#include "shell/settings_view.h"

#include "characters/sounds.h"
#include "runtime/graphics.h"
#include "runtime/input.h"
#include "runtime/language.h"
#include "runtime/numeric.h"
#include "runtime/text.h"
#include "shell/controls_view.h"
#include "shell/language_choice.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"
#include "shell/settings.h"

static constexpr int VOLUME_ROW = 3;
static constexpr int CONTROLS_ROW = 13; // below the rows of the settings themselves

// n + 1 lines from x = 576, red at the left to green at 96; lines past the window's right edge
// would show nothing, so a huge volume from the file does not cost a line per pixel beyond it.
static void draw_volume_bar() {
    int n = min_int(to_int(sound_volume * 96), 799 - 576);
    for (int i = 0; i <= n; ++i) {
        set_color(255 - (i * 255) / 96, to_int(float(i * 255) / 96.0f), 0);
        draw_line(float(576 + i), 97, float(576 + i), 116, 1);
    }
    set_color(255, 255, 255);
    draw_image(volume_image.get(), 576, 96, 0);
}

// The dragged level is heard at once: the sounds playing change with it, and a tick at the new
// level marks each tenth the slider passes.
static void set_dragged_volume(float volume) {
    bool new_tenth = to_int(volume * 10) != to_int(sound_volume * 10);
    set_volume(volume);
    if (new_tenth) play_game_sound(SOUND_MENU_TICK);
}

// A drag starts whenever the button is held inside the slider and follows the pointer's x,
// wherever it goes, until the button is up.
static void drag_volume(TMenuState& menu) {
    if (mouse_down(1) && mouse_in_rect(576, 97, 96, 20)) menu.slider_dragging = 1;
    if (mouse_down(1) && menu.slider_dragging == 1)
        set_dragged_volume(float(max_float(0, min_float((float(mouse_x()) - 576) / 96.0f, 1))));
    else
        menu.slider_dragging = 0;
}

// Left and Right on the highlighted volume bar move the volume by a twentieth, heard at once.
static void step_volume() {
    if (int steps = focus_steps(VOLUME_ROW))
        set_dragged_volume(float(max_float(0, min_float(sound_volume + 0.05f * float(steps), 1))));
}

// A row's value on the right of its bar, from x on, in the text line of the row's label.
static void draw_row_value(const TString& value, int row, int x) {
    set_color(0, 0, 0);
    draw_text(value, float(x), float(32 * row + 11 - text_height() / 2));
    set_color(255, 255, 255);
}

// Each language is named in its own words, whichever language is in force.
static const char16_t* language_name() {
    return current_language() == TLanguage::german ? u"Deutsch" : u"English";
}

void settings_view(TMenuState& menu) {
    menu_button(_(u"Soundlautstärke:"), VOLUME_ROW, 1); // a click here only uses up the press
    step_volume();
    draw_volume_bar();
    drag_volume(menu);
    if (menu_button(_(u"Vollbildmodus:"), 5, 1)) toggle_fullscreen();
    // TRANSLATORS: the full-screen switch's two states
    draw_row_value(fullscreen != 0 ? _(u"An") : _(u"Aus"), 5, 640);
    if (menu_button(_(u"Übernehmen"), 7, 0)) {
        write_settings();
        read_settings(0);
        keep_language();
        menu.menu_mode = MENU_MAIN;
    }
    if (menu_button(_(u"Zurück"), 9, 0) || focus_back()) {
        read_settings(-1);
        restore_language();
        menu.menu_mode = MENU_MAIN;
    }
    // A click shows the new language at once in this row, in the rows above from the next frame.
    if (menu_button(_(u"Sprache:"), LANGUAGE_ROW, 1)) switch_language();
    draw_row_value(language_name(), LANGUAGE_ROW, LANGUAGE_VALUE_X);
    if (menu_button(_(u"Steuerung"), CONTROLS_ROW, 0)) open_controls_view(menu);
}
