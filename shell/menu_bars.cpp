// menu_bars.cpp -- the menu's bars: their pictures, labels, hover figures and clicks.
#include "shell/menu_bars.h"

#include "characters/disciple.h"
#include "characters/sounds.h"
#include "room/room.h"
#include "runtime/input.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "shell/menu_focus.h"

TImagePtr menu_images[2];
TImagePtr volume_image;

// A label on its bar, its line centred on y + 11.
static void draw_label(const TString& label, int x, int y, TTextColor color = label_color) {
    set_color(color.r, color.g, color.b);
    draw_text(label, float(x), float(y - text_height() / 2 + 11));
    set_color(255, 255, 255);
}

static int centred_x(const TString& text) {
    return (800 - text_width(text)) / 2;
}

// The two guests beside a hovered bar. The generator is seeded from the row first, so a row
// always shows the same pair.
void draw_row_guests(int row) {
    int y = 32 * row;
    seed_rand(row * 1024);
    rand_float(23, 0);
    draw_image(disciple_images[rand_int(0, 5)][10].get(), 64, float(y - 15), 0);
    draw_image(disciple_images[rand_int(0, 5)][8].get(), 704, float(y - 15), 0);
}

// A bar on menu row y: its two ends just outside tile columns first to last, the table tiles
// between them.
static void draw_bar(int first, int last, int y) {
    draw_image(menu_images[0].get(), float(32 * (first - 1)), float(y), 0);
    draw_image(menu_images[1].get(), float(32 * (last + 1)), float(y), 0);
    for (int i = first; i <= last; ++i)
        draw_image(tile_images[1].get(), float(32 * i), float(y + 5), 0);
}

// A button's bar on menu row y: the long bar between two seats.
static void draw_seated_bar(int y) {
    draw_bar(4, 20, y);
    draw_image(tile_images[6].get(), 64, float(y + 5), 0);
    draw_image(tile_images[6].get(), 704, float(y + 5), 0);
}

int menu_button(const TString& label, int row, int style) {
    int y = 32 * row;
    draw_seated_bar(y);
    draw_label(label, style == 0 ? centred_x(label) : 128, y);
    bool over = pointer_in_band(row);
    bool hovered = focus_show(row, 0, over);
    int clicked = (over && mouse_hit(1) != 0) || focus_chosen(row, 0) ? 1 : 0;
    if (clicked) play_game_sound(SOUND_MENU_TICK);
    if (hovered) draw_row_guests(row);
    return clicked;
}

void draw_button_bar(const TString& label, int row) {
    draw_seated_bar(32 * row);
    draw_label(label, 128, 32 * row);
}

void draw_bar_text(const TString& text, int centre_x, int row, TTextColor color) {
    draw_label(text, centre_x - text_width(text) / 2, 32 * row, color);
}

// The band spans the whole width of the window, 33 pixel rows high.
bool pointer_in_band(int row) {
    return mouse_y() >= 32 * row && mouse_y() <= 32 * row + 32;
}

void menu_text_line(const TString& text, int row, TTextColor color) {
    draw_bar(9, 15, 32 * row);
    draw_label(text, centred_x(text), 32 * row, color);
}

void menu_long_text_line(const TString& text, int row, int shown) {
    draw_bar(4, 20, 32 * row);
    draw_label(shown < 0 ? text : text.substr(0, size_t(shown)), centred_x(text), 32 * row);
}

int mouse_in_rect(int x, int y, int w, int h) {
    int mx = mouse_x(), my = mouse_y();
    return mx > x && mx < x + w && my > y && my < y + h ? 1 : 0;
}

void load_menu_images() {
    menu_images[0] = load_image(u"gfx/bak3.png", IMAGE_DEFAULT);
    menu_images[1] = load_image(u"gfx/bak4.png", IMAGE_DEFAULT);
    volume_image = load_image(u"gfx/vol.png", IMAGE_DEFAULT);
}
