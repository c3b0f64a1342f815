#pragma once

#include <map>

#include "engine/physics/internal/figure.h"
#include "engine/physics/internal/pin.h"
#include "engine/physics/internal/rules.h"

namespace recess::physics {

/// The 2D world of a run. It is meant for a few dozen colliders: rays and triggers try every one.
class Plane : private b2ContactListener {
public:
    Plane();
    static Plane& Current();

    Vector2 Gravity{0, -kStandardGravity};

    Slider& Add(Body2D& body);
    Figure& Add(Collider2D& collider);
    Pin& Add(HingeJoint2D& joint);
    void Remove(Slider& slider);
    void Remove(Figure& figure);
    void Remove(Pin& pin);
    void MarkStale() { m_Stale = true; }
    /// The figures with every change of the scene taken in.
    std::span<const std::unique_ptr<Figure>> FreshFigures();

    void Step(float step);
    void Smooth(float ahead);

private:
    struct Encounter {
        Figure* First;
        Figure* Second;
        Vector2 Point{0};
        /// Points at the first.
        Vector2 Normal{0};
    };
    /// By the serials of the two colliders, the older first.
    using Encounters = std::map<std::pair<std::uint64_t, std::uint64_t>, Encounter>;

    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void Simulate(float step);
    void Note(Encounter encounter);
    void FindTriggerOverlaps();
    void SendEvents();

    b2World m_World{{0, 0}};
    b2Body* m_Ground;
    std::vector<std::unique_ptr<Slider>> m_Sliders;
    std::vector<std::unique_ptr<Figure>> m_Figures;
    /// After the bodies, so that the joints go first.
    std::vector<std::unique_ptr<Pin>> m_Pins;
    /// Those of the running step, and those that had begun before it.
    Encounters m_Found;
    Encounters m_Known;
    bool m_Stale = false;
};

}
