// frame.cpp -- presenting a finished frame, the F11 switch, and the wait for the next tick.
#include "shell/frame.h"

#include "runtime/graphics.h"
#include "runtime/input.h"
#include "shell/settings.h"

TTickTimer* frame_timer = nullptr;

void start_frame_timer() {
    frame_timer = create_timer(30);
}

void finish_frame() {
    present_frame(-1);
    clear_screen();
    if (key_hit(KEY_F11) != 0) switch_display_kind(); // every screen ends its frames here
    wait_timer(frame_timer);
}
