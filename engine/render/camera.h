#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/viewpoint.h"

namespace recess {

/// Takes a picture of the world along its object's forward axis, filling the screen.
class Camera : public Component {
public:
    /// The oldest camera that is switched on and has `IsMain` set; empty when there is none.
    static Ref<Camera> Main();
    /// The live cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    bool IsMain = true;
    /// Cameras draw by rising depth, each over those before it.
    float Depth = 0;
    /// The layers that it draws.
    LayerMask CullingMask = kAllLayers;
    /// Whether it starts from the sky. Clear it on a camera that draws over another.
    bool DrawsSky = true;
    /// The colour at the top of the sky; see `Environment` for the rest.
    Color BackgroundColor = Color::Hex(0x6cc4ff);

    /// Vertical, in degrees, on a 9:16 screen. A taller screen sees as wide and more above and below.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height that an orthographic camera sees on a 9:16 screen.
    float OrthographicSize = 5;
    float NearPlane = 0.3f;
    float FarPlane = 500;

    Viewpoint View() const;

    // Screen points are in game-screen pixels and viewport points run from 0 to 1, both from the bottom left.
    // Their z is the distance ahead of the camera, negative behind it.

    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    Vector3 WorldToViewport(Vector3 point) const { return View().WorldToViewport(point); }
    Vector3 ViewportToWorld(Vector3 point) const { return View().ViewportToWorld(point); }
    Vector3 ScreenToViewport(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

private:
    void OnEnabled() override;
};

/// While enabled, blurs the picture once the camera on its object has drawn.
class CameraBlur : public Component {
public:
    /// About how far a point spreads, in game-screen pixels.
    float Radius = 24;
};

}
