#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/math/vector.h"

namespace recess {

/// A seeded generator that gives the same numbers on every machine. Copy it to save its state.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : m_State(seed) {}

    /// From `low` up to but excluding `high`; `low` when `high` is not above it.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Float(float low = 0, float high = 1);
    bool Chance(float probability) { return Float() < probability; }
    /// Points spread evenly over the disc or ball of radius 1, or over its rim.
    Vector2 InUnitCircle();
    Vector2 OnUnitCircle();
    Vector3 InUnitSphere();
    Vector3 OnUnitSphere();

    /// A uniformly drawn element; a default one from an empty list.
    template <class List>
    auto Pick(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
        if (std::empty(list)) return {};
        return list[Int(0, Count(list))];
    }

    std::uint64_t State() const { return m_State; }

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

/// The generator that the rules of the games share. It outlives a reload.
Generator& Random();
/// A stream for looks alone, so that effects and scenery never change the course of a game.
Generator& EffectsRandom();

}
