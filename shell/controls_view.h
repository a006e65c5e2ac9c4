// controls_view.h -- the settings' keys view ("Steuerung"): every action with its two keys. A
// click on a key's cell (or Enter, Space or the pad's A on it) waits for the next key pressed
// and gives it that cell; Escape or the pad's B stops the wait. A key that another cell holds
// moves here and leaves that cell empty. "Standard" shows the default keys, "Übernehmen" puts
// the keys shown in force and saves them, "Zurück" (Escape, the pad's B) drops them; both return
// to the settings view.
//
// The settings view's "Steuerung" opens it; run_title_menu draws it every frame while menu_mode
// is MENU_CONTROLS.
#pragma once

#include "shell/menu_state.h"

void open_controls_view(TMenuState& menu); // shows the keys in force, for changing
void controls_view(TMenuState& menu);      // one frame: taking a key, the rows and the buttons
void stop_waiting_for_key();               // a cell waiting for its key waits no more
