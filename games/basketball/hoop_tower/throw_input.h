#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace recess::hoop_tower {

/// Lets the held ball follow the finger, and throws it when the finger leaves while moving up.
class ControlManager_Brenx_Follow : public Component, public PointerHandler {
public:
    static inline Ref<ControlManager_Brenx_Follow> Instance;

    /// A drag as long as this vector, in pixels, throws hardest.
    Vector2 MaxPixelAmplitude{0, 300};
    /// From 0, where the flick alone aims, to 1, straight at the hoop.
    float AngleCorrection = 0;
    bool canShoot = false;
    /// How far before the camera the ball is held.
    float distanceZ = 0;

private:
    void OnCreated() override { Instance = this; }
    void OnFrame() override;
    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    bool HandlesBall() const;
    Vector3 HoldingPoint(Vector2 screen) const;
    Vector3 Aim(Vector2 flick) const;
    void StepTowards(Vector3 point);

    Ref<Object> currentBall;
    /// Between the press and the start of the drag.
    bool touch = false;
    bool drag = false;
    /// The finger has stopped rising, so its next rise starts a new flick.
    bool changeDirection = false;
    Vector2 beginDragPosition{0};
    Vector2 lastPos{0};
    float currentDragRatio = 0;
};

}
