#pragma once

#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace recess {

/// Spins its object, or rocks it between its pose and `pingPongRotation`.
class RotationScript : public Component {
public:
    /// Degrees a second about the object's own axes.
    Vector3 rotationSpeed{0};
    bool pingPong = false;
    Vector3 pingPongRotation{0};
    float pingPongTime = 0;
    Ease PingPongEase = Ease::Linear;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Holds the body on its object at a velocity.
class TranslationScript : public Component {
public:
    Vector3 speed{0};

private:
    void OnPhysicsStep() override;
};

/// Keeps its object from turning with its parent. Its first child is tilted once, at creation.
class RotationCompensator : public Component {
    void OnCreated() override;
    void OnFrame() override { Owner().SetRotation(defaultRotation); }

    Quaternion defaultRotation = kNoRotation;
};

/// Scrolls a material's texture by `OffsetSpeed` in each second, and jumps back.
class MaterialOffset : public Component {
public:
    MaterialPtr MaterialToModify;
    Vector2 OffsetSpeed{0};

private:
    void OnFirstFrame() override;

    void Scroll(float share);
};

/// Moves the mesh renderer on its object into a named band of sorting orders.
class SetRendererSortingGroupLayer : public Component {
public:
    /// "Background", "Default" or "Foreground". Any other name counts as "Default".
    std::string LayerName;

    void SetLayerSortingGroup();
};

}
