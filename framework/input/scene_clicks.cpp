/*
 * Sends a ray through the pointer on each press and passes the hit point to the clickable that
 * owns what was struck.
 */
#include "framework/input/scene_clicks.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace recess {

void ClickableGameObject::OnClick(Vector3 /*hitPosition*/) {
    Log::Info("H Clicked : " + Name());
}

void RayCastClicker::OnFrame() {
    if (Input::PointerPressed()) Click();
}

void RayCastClicker::Click() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    Log::Info("Clicked");
    const auto hit = Physics::CastRay(ray, kInfinity, kAllLayers, CastTriggers);
    if (!hit) return Log::Info("No result");

    // The collider may sit on a child, so the search climbs from it. Only the first hit counts: an
    // object that is not clickable shields one behind it.
    const auto clickable = hit->Target->Owner().FindInParents<ClickableGameObject>();
    if (!clickable) return Log::Info("Hit but no clickable result");
    Log::Info("This is a Player");
    clickable->OnClick(hit->Point);
}

}
