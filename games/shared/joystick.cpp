/*
 * Passes the zone's current drag to the steered player, if there is one, and builds the hidden
 * base and knob that a touch zone is given.
 */
#include "games/shared/joystick.h"

#include "framework/input/roles.h"
#include "kit/shapes.h"
#include "kit/widgets/pictures.h"

namespace recess {

void JoystickController::Steer() {
    if (SteeredPlayer::Instance) SteeredPlayer::Instance->SetDirection(currentDrag);
}

void AddFloatingJoystick(TouchZone& zone) {
    using namespace kit;
    constexpr Vector2 kBaseSize(280);
    constexpr Vector2 kKnobSize(130);

    Object& base = Hidden(Group(zone, "Joystick", AtBottomLeft(0, 0), kBaseSize));
    Picture(base, shapes::Circle(), {}, kBaseSize, kVeil.WithAlpha(0.22f));
    Picture(base, shapes::Ring(8), {}, kBaseSize, kWhite.WithAlpha(0.75f));
    // The knob is a child of the base, so showing or moving the base carries it along.
    Image& knob = Picture(base, shapes::Circle(), {}, kKnobSize, kWhite.WithAlpha(0.9f));
    Picture(knob, shapes::Ring(16), {}, kKnobSize * 0.7f, kSilver);
    zone.UI_Joystick = RectOf(base);
    zone.UI_JoystickHead = RectOf(knob);
}

}
