#include "games/shared/lemra_control_zone.h"

#include "framework/input/roles.h"

namespace recess {

void LemraControlZone::OnDragStart(const PointerEvent& event) {
    // The first piece runs from the press: a quick finger is already past the cable when its drag starts.
    const Vector3 press = lastWorldPosition;
    SwipeZone::OnDragStart(event);
    lastWorldPosition = press;
}

void LemraControlZone::OnPhysicsStep() {
    if (dragging) Cut();
}

void LemraControlZone::Steer() {
    if (SteeredPlayer::Instance) SteeredPlayer::Instance->SetDirection(currentDrag);
}

}
