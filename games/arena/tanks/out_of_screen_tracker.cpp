/*
 * Moves an interface marker to match an object's place in the world. Per frame it projects the
 * target onto the screen; Track is a second way, which uses the world offset from an origin and
 * needs the half sizes that InitTracking took from the manager.
 */
#include "games/arena/tanks/out_of_screen_tracker.h"

#include "engine/input/screen.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace recess::tanks {

void OutOfScreenTrackerManager::OnCreated() {
    Instance = this;
    trackingArea = RectOf(Owner());
    Log::Info("SizeDelta : " + ToText(trackingArea->SizeDelta()) + "rect : " + ToText(trackingArea->Size()));
}

Vector2 OutOfScreenTrackerManager::Bounds() const {
    return trackingArea->Size();
}

void OOS_Tracker::OnCreated() {
    rect = RectOf(Owner());
}

void OOS_Tracker::OnFirstFrame() {
    // Waits for the first frame, because the manager sets Instance in its own OnCreated.
    InitTracking();
}

void OOS_Tracker::InitTracking() {
    const Vector2 bounds = OutOfScreenTrackerManager::Instance->Bounds();
    xBounds = bounds.x * 0.5f;
    yBounds = bounds.y * 0.5f;
}

void OOS_Tracker::OnFrame() {
    TrackRay();
}

void OOS_Tracker::TrackRay() {
    if (!TrackingTarget) return;
    const Vector3 point = Camera::Main()->WorldToScreen(TrackingTarget->Position());
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    const Vector2 reference = canvases.empty() ? Screen::Size() : canvases.front()->ReferenceResolution;
    // Turns pixels into canvas units: a 1920 wide reference on a 960 pixel screen doubles x, so
    // 480 becomes 960.
    const Vector2 scale = reference / Screen::Size();
    rect->SetAnchoredPosition({point.x * scale.x, point.y * scale.y});
}

void OOS_Tracker::Track() {
    const Vector3 d = TrackingTarget->Position() - TrackingOrigin->Position();
    Owner().SetLocalPosition({d.x, d.z, 0});
    const float a = d.x / AmplitudeWorld.x, b = d.z / AmplitudeWorld.y;
    rect->SetAnchoredPosition({a * xBounds, b * yBounds});
    if (!HideWhenTargetOnScreen) return;
    // One axis within range is enough to hide it: a = 0.5 with b = 3 counts as inside.
    const bool inside = (-1 < a && a < 1) || (-1 < b && b < 1);
    TrackerGO->SetActive(!inside);
}

Vector2 OOS_Tracker::RotatePointAroundY(Vector2 position, float angle) {
    // Degrees to radians; (1, 0) turned by 90 gives (0, 1).
    const float r = angle * 0.017453292f;
    return {std::cos(r) * position.x - std::sin(r) * position.y, std::cos(r) * position.y + std::sin(r) * position.x};
}

}
