#pragma once

#include <vector>

#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/pointer_handler.h"
#include "framework/flow/singleton.h"

namespace recess::slicing_timing {

/// Turns the projectile to its aim and throws it.
class GameManager_Hulpa : public Singleton<GameManager_Hulpa> {
public:
    /// Carries a 2D body.
    Ref<Object> projectile;
    float forceThrow = 5;

    /// Points the projectile's up axis along `target`.
    void TurnProjectile(Vector3 target);
    /// One impulse along the projectile's up axis.
    void ShootProjectile();
};

/// Picks the projectile on a press, aims it while the finger drags below the press and throws it on letting go.
class ControllerManager_Hulpa : public Singleton<ControllerManager_Hulpa>, public PointerHandler {
public:
    Ref<GameManager_Hulpa> gm;
    Vector3 beginDragPosition{0};
    /// The projectile rests at its launch point and may be picked.
    bool CanDrag = true;
    /// The present press picked the projectile.
    bool canShootAndAim = false;
    Vector3 target{0};

    void OnPress(const PointerEvent& event) override;
    void OnDragStart(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { Release(); }
    void OnRelease(const PointerEvent&) override { Release(); }

private:
    void OnFirstFrame() override;
    void Release();
};

/// The thrown piece: it flies back to its launch point when sent home.
class Projectile_Hulpa : public Component {
public:
    Ref<ControllerManager_Hulpa> controlM;
    Ref<Body2D> rigd;
    Vector3 posStart{0};

    void ResetPos();

private:
    void OnFirstFrame() override;
};

/// One link of a hanging rope: its edge and its line run to the body it hangs from, and the projectile cuts it.
class BehaviourRope_Hulpa : public Component {
public:
    Ref<HingeJoint2D> joint2D;
    Ref<EdgeCollider2D> edgeCol;
    Ref<LineRenderer> lineRender;

    void EditCol();

private:
    void OnFrame() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

/// Breaks when the projectile hits it, or passes through it when its collider is a trigger, taking its ropes along.
class Target_Hulpa : public Component {
public:
    std::vector<Ref<Object>> listRope;

    void RegisterRope(const Ref<Object>& rope) { listRope.push_back(rope); }

private:
    void OnContactEnter2D(const Contact2D& contact) override { Touched(contact.Other); }
    void OnTriggerEnter2D(Collider2D& other) override { Touched(other.Owner()); }
    void Touched(Object& other);
};

/// A border of the play area: it sends the projectile home and removes anything else.
class EndOfObj : public Component {
    void OnContactEnter2D(const Contact2D& contact) override;
};

}
