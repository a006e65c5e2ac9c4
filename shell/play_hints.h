// play_hints.h -- the hints a player who never read the README finds in play: the controls over
// the floor at an evening's first play, and the way back to the menu on the closing picture.
//
// The play frame calls first_play_hint in every frame of normal play and closing_hint in every
// frame of the closing picture, each after everything else it draws; "Neuer Abend" calls
// reset_play_hints. Both name the keys bound now (shell/control_texts.h).
#pragma once

// The hint bars (walking, taking and serving, the menu) over the middle of the floor, from the
// evening's first frame of play until 15 seconds later or the first dish served; once gone, they
// do not come back that evening.
void first_play_hint();
// Once no name is being typed (saved, or the points do not make the table) and the picture has
// shown alone for two seconds: a bar saying how to get back to the menu.
void closing_hint();
void reset_play_hints(); // a new evening: the hint shows again at its first play
