#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess::kit {

/// Swings an animal's legs to and fro as its object walks, one diagonal pair against the other, and lets them hang
/// still once it stops. It only reads where its object went, so it suits anything moved by rules, agents or tweens.
class Gait : public Component {
public:
    /// The legs that step together, and those that step against them, each hanging from its hip.
    std::vector<Ref<Object>> Legs, OtherLegs;
    /// The widest swing either way, in degrees.
    float Swing = 32;
    /// The ground covered by one full step of both pairs.
    float Stride = 0.9f;

    /// How far the legs swing now, from 0 at rest to 1 at full walk.
    float Reach() const { return m_Reach; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Vector3 m_Last{0};
    float m_Phase = 0;
    float m_Reach = 0;
};

}
