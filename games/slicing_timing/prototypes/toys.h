#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/text/text_3d.h"
#include "framework/input/scene_clicks.h"

// Small mechanics to try out: a block that slides a grid step at a time, a magnet, and the markers they use.
namespace recess::slicing_timing {

enum class MoveDirection { UP, DOWN, LEFT, RIGHT };

/// Slides along the grid on the arrow keys until something stops it, and merges into the player.
class GridMovable : public Component {
public:
    Ref<Body> r;
    Ref<ParticleSystem> MergeParticles;
    float MovingSpeed = 1;

    void Snap();
    void Move(MoveDirection dir);

private:
    void OnFirstFrame() override { Snap(); }
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
};

/// Pushes the magnetic bodies from its target while the pointer is held, or pulls them with a negative force.
class MagnetManager : public Component {
public:
    static inline Ref<MagnetManager> Instance;

    Ref<Object> MagnetTarget;
    std::vector<Ref<Body>> MagneticBodies;
    float MagnetRadius = 10;
    float MagnetForce = 10;

    void SetMagnetPosition(Vector3 point);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// A tap on it puts the magnet where it was tapped.
class MagnetGround : public ClickableGameObject {
public:
    void OnClick(Vector3 hitPosition) override;
};

/// Marks a body that the magnet moves.
class Magnetic : public Component {};

/// A numbered cube, for merging later.
class MergeCube : public Component {
public:
    Ref<Text3D> ValueDisplayer;
    int CurrentValue = 0;
    bool Merged = false;

    static void MergeCubes(MergeCube&, MergeCube&) {}
};

/// Keeps its object on whole numbers, cut toward zero.
class Snappable : public Component {
public:
    bool SnapInEditor = false;

    void Snap();

private:
    void OnFrame() override { Snap(); }
};

/// Removes whatever touches it.
class OutOfBounds : public Component {
    void OnContactEnter(const Contact& contact) override;
};

}
