// help_view.cpp -- the help view: its lines on long bars, and "Zurück" below them.
#include "shell/help_view.h"

#include "runtime/language.h"
#include "shell/control_texts.h"
#include "shell/controls_view.h"
#include "shell/menu_bars.h"
#include "shell/menu_focus.h"

static constexpr int HELP_BACK_ROW = 17; // below the last line

void open_help_view(TMenuState& menu) {
    stop_waiting_for_key();
    menu.help_return = menu.menu_mode;
    menu.menu_mode = MENU_HELP;
}

void help_view(TMenuState& menu) {
    for (const TTextRow& line : help_rows()) menu_long_text_line(line.text, line.row);
    if (menu_button(_(u"Zurück"), HELP_BACK_ROW, 0) || focus_back())
        menu.menu_mode = menu.help_return;
}
