// menu_state.h -- the state of one call of the title menu, which its views change.
//
// run_title_menu starts each call with a fresh TMenuState and hands it to the view of
// menu_mode every frame; the other views switch back with it, the keys view ("Steuerung") to
// the settings view, the help view to the view it was opened from.
#pragma once

enum : int { // TMenuState::menu_mode
    MENU_MAIN = 0,
    MENU_HIGHSCORES = 1,
    MENU_SETTINGS = 2,
    MENU_HELP = 3,     // "Anleitung": what the evening is about, and the controls
    MENU_CONTROLS = 4, // "Steuerung": the keys of the actions
};

// The state of one call of run_title_menu: every call starts with all of it 0.
struct TMenuState {
    int menu_mode = MENU_MAIN;   // the view drawn from the next frame on
    int leave_menu = 0;          // 1 after "Spielen": the loop ends after this frame
    int slider_dragging = 0;     // 1 while the volume slider is dragged (settings view)
    int help_return = MENU_MAIN; // the view the help view's "Zurück" goes back to
};
