#pragma once

#include "engine/physics/internal/slider.h"
#include "engine/physics/joint_2d.h"

namespace recess::physics {

/// A live 2D hinge as the simulation knows it. Box2D keeps the joint from step to step, which keeps a chain firm, so
/// it is made anew only when its ends or its settings change.
class Pin {
public:
    Pin(b2World& world, HingeJoint2D& joint) : m_World(world), m_Joint(joint) {}
    Pin(const Pin&) = delete;
    ~Pin() { Loosen(); }

    /// Before a step, once the bodies' poses are read.
    void Refresh();
    /// Lets go of a body that is about to leave the world, since Box2D would take the joint with it.
    void Release(const Slider& slider);

private:
    void Loosen();

    b2World& m_World;
    HingeJoint2D& m_Joint;
    b2Joint* m_Tie = nullptr;
    Slider* m_Own = nullptr;
    Slider* m_Other = nullptr;
    /// The settings that the tie was made with.
    Vector2 m_Anchor{0};
    bool m_CollideConnected = false;
};

}
