// pad_sdl.cpp -- pads through SDL's game controllers: plugging in and out, buttons, d-pad, stick.
#include "runtime/pad_sdl.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/events.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/system_files.h"

namespace {

// The left stick gives a direction once it is pushed past a third of its way, so that a stick
// resting a little off its centre walks nobody.
constexpr int stick_dead_zone = 32767 / 3;

struct TPad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    bool pressed[PAD_INPUTS]; // by its buttons and its d-pad
    bool pushed[PAD_INPUTS];  // by its left stick (the four directions only)
};

std::vector<TPad> pads; // the pads taken, in the order they came
bool pads_started;      // SDL's game controllers are running

// The pad inputs by SDL's game controller buttons; -1 for the buttons the game does not use.
int input_of_button(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return PAD_A;
    case SDL_CONTROLLER_BUTTON_B:
        return PAD_B;
    case SDL_CONTROLLER_BUTTON_START:
        return PAD_START;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PAD_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PAD_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PAD_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PAD_DOWN;
    default:
        return -1;
    }
}

bool held_by_any_pad(int input) {
    for (const TPad& pad : pads)
        if (pad.pressed[input] || pad.pushed[input]) return true;
    return false;
}

// Changes one input of one pad (`source` its buttons or its stick); the game hears of it only
// when it changes what all pads together hold.
void set_input(bool (&source)[PAD_INPUTS], int input, bool down) {
    bool before = held_by_any_pad(input);
    source[input] = down;
    bool after = held_by_any_pad(input);
    if (after && !before) event_pad_down(input);
    if (before && !after) event_pad_up(input);
}

TPad* pad_with_id(SDL_JoystickID id) {
    for (TPad& pad : pads)
        if (pad.id == id) return &pad;
    return nullptr;
}

// Opens the joystick at `device_index` when SDL knows it as a game controller and it is not
// taken yet.
void take_pad(int device_index) {
    if (!SDL_IsGameController(device_index)) return;
    if (pad_with_id(SDL_JoystickGetDeviceInstanceID(device_index))) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    pads.push_back({controller, id, {}, {}});
}

// A pad pulled out: whatever it held is let go, and the game hears that a pad is gone.
void let_go(SDL_JoystickID id) {
    TPad* pad = pad_with_id(id);
    if (!pad) return;
    for (int input = 0; input < PAD_INPUTS; ++input) {
        set_input(pad->pressed, input, false);
        set_input(pad->pushed, input, false);
    }
    SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
    event_pad_removed();
}

// One axis of the left stick sets the two directions along it.
void move_stick(TPad& pad, int axis, int value) {
    int toward_low = axis == SDL_CONTROLLER_AXIS_LEFTX ? PAD_LEFT : PAD_UP;
    int toward_high = axis == SDL_CONTROLLER_AXIS_LEFTX ? PAD_RIGHT : PAD_DOWN;
    set_input(pad.pushed, toward_low, value < -stick_dead_zone);
    set_input(pad.pushed, toward_high, value > stick_dead_zone);
}

// The mappings of a gamecontrollerdb.txt for pads SDL does not know; a missing file is the
// normal case and says nothing.
void add_mappings(const char* path) {
    std::FILE* file = open_file(path, "rb");
    if (!file) {
        if (errno != ENOENT)
            std::fprintf(stderr, "zedoria: cannot read %s: %s\n", path, std::strerror(errno));
        return;
    }
    std::fclose(file);
    int added = SDL_GameControllerAddMappingsFromFile(path);
    if (added < 0)
        std::fprintf(stderr, "zedoria: cannot read %s: %s\n", path, SDL_GetError());
    else if (added == 0)
        std::fprintf(stderr, "zedoria: %s maps no pad for this system; it is ignored\n", path);
}

} // namespace

void platform_start_pads(const char* mapping_file) {
    if (pads_started) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "zedoria: cannot use pads: %s; playing without them\n",
                     SDL_GetError());
        return;
    }
    pads_started = true;
    add_mappings(mapping_file);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) take_pad(i);
}

void pad_event(const SDL_Event& event) {
    TPad* pad = nullptr;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        take_pad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        let_go(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        pad = pad_with_id(event.cbutton.which);
        if (int input = input_of_button(event.cbutton.button); pad && input >= 0)
            set_input(pad->pressed, input, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        pad = pad_with_id(event.caxis.which);
        if (pad && (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                    event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
            move_stick(*pad, event.caxis.axis, event.caxis.value);
        break;
    default:
        break;
    }
}
