// frame.h -- the end of every screen's frame, and the 30 Hz tick that paces all of them.
//
// Start-up starts the tick once; the title menu, its views and every phase of play end each of
// their frames with finish_frame, so the whole program runs at one pace.
#pragma once

#include "runtime/clock.h"

extern TTickTimer* frame_timer; // the 30 Hz tick every screen waits on at the end of its frame

void start_frame_timer(); // creates frame_timer at 30 ticks a second
void finish_frame();      // present, clear, F11 (window or full screen), wait for the next tick
