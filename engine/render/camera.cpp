/*
 * Keeps a roster of cameras that have been enabled and turns a camera's settings into a
 * `Viewpoint`. `Main` and `All` read the roster, while the point conversions each build a fresh
 * `Viewpoint`, so they follow the camera as it moves. Screen points pass through viewport points,
 * from 0 to 1, on their way to the world.
 */
#include "engine/render/camera.h"

#include "engine/core/roster.h"
#include "engine/input/screen.h"

namespace recess {
namespace {

constexpr float kLeastExtent = 0.001f;

RunScoped<Roster<Camera>> g_Cameras;

}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    g_Cameras->ForEach([&](Camera& camera) {
        // `ForEach` goes on after a match, so the test of `main` is what keeps the first one.
        if (!main && camera.IsMain) main = camera;
    });
    // While a scene is being built or created, its camera may not have had its enabled step yet.
    if (main) return main;
    for (const auto& camera : FindAllInScene<Camera>()) {
        if (camera->IsMain && camera->IsEnabled()) return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    g_Cameras->ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // Stable, so cameras of equal depth stay in roster order.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

void Camera::OnEnabled() {
    g_Cameras->Add(*this);
}

Viewpoint Camera::View() const {
    // In perspective this is the half height seen at distance 1: 60 degrees gives tan(30°), about
    // 0.577. The clamp keeps the tangent positive and finite.
    const float halfHeight =
        Orthographic ? std::max(OrthographicSize, kLeastExtent) : std::tan(Radians(Clamp(FieldOfView, 1, 179)) / 2);
    // A perspective near plane must lie ahead of the eye; an orthographic one may be zero or
    // negative.
    const float nearPlane = Orthographic ? NearPlane : std::max(NearPlane, kLeastExtent);
    return {.Position = Owner().Position(),
            .Right = Owner().Right(),
            .Up = Owner().Up(),
            .Forward = Owner().Forward(),
            .Orthographic = Orthographic,
            .HalfSize = Screen::Size() * (halfHeight / Screen::kBaseHeight),
            .Near = nearPlane,
            .Far = std::max(FarPlane, nearPlane + kLeastExtent)};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    return WorldToViewport(point) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return ViewportToWorld(ScreenToViewport(point));
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    return point / Vector3(Screen::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Viewpoint view = View();
    const Vector2 share = point / Screen::Size();
    // Maps 0 to 1 onto -1 to 1, so a share of 0.75 lies half of `HalfSize` off centre.
    // Orthographic rays all run straight along `Forward`.
    const Vector2 across = Orthographic ? Vector2(0) : (share * 2.f - 1.f) * view.HalfSize;
    return {view.ViewportToWorld({share, view.Near}), Unit(view.Forward + view.Right * across.x + view.Up * across.y)};
}

}
