// pad_sdl.h -- pads on SDL's game controller interface, shared by the two SDL platforms.
//
// platform_start_pads (runtime/platform.h) is implemented here: it starts SDL's game controllers
// and takes every pad plugged in. Each platform then hands every SDL event it takes from SDL's
// queue to pad_event, which takes a pad plugged in later, lets go of one pulled out, and turns
// the buttons, the d-pad and the left stick into the pad inputs of runtime/input.h. Nothing else
// of the game sees a pad.
#pragma once

union SDL_Event;

void pad_event(const SDL_Event& event); // a game controller's event is taken; others are ignored
