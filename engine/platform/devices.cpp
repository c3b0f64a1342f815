/*
 * Reaches the desktop through SDL, for the browser and the first joystick, and keeps one set of
 * devices for each run.
 */
#include "engine/platform/devices.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/journal.h"
#include "engine/core/run_scoped.h"

namespace recess {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

void Browse(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("Cannot open the browser: {}", SDL_GetError()));
}

void Rumble(float strength, float seconds) {
    if (SDL_NumJoysticks() <= 0) return;
    // The device stays open, or the rumble would stop; SDL closes it when it shuts down.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    // Reuses a joystick that is already open, because SDL counts each opening.
    if (!joystick) joystick = SDL_JoystickOpen(0);
    // Strength 0.5 gives 32767; values outside 0 to 1 would not fit the 16 bits.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (joystick) SDL_JoystickRumble(joystick, level, level, static_cast<Uint32>(seconds * kMillisecondsPerSecond));
}

}

Devices DesktopDevices() {
    // Without joystick support `Rumble` stays empty, so callers must test it before calling.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return {.Browse = Browse};
    return {Browse, Rumble};
}

Devices& CurrentDevices() {
    static RunScoped<Devices> devices;
    return *devices;
}

}
