/*
 * Keeps the settings of the 3D world. Gravity lives in the current space, while the layer rules
 * live in a run-scoped table whose set bits mean passing through, so the public calls invert it.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/internal/space.h"

namespace recess::Physics {
namespace {

constexpr int kLayerCount = 32;

/// For each layer, the layers that it passes through.
RunScoped<std::array<LayerMask, kLayerCount>> g_PassedLayers;

void SetPassing(Layer from, Layer through, bool passing) {
    std::uint32_t& bits = (*g_PassedLayers)[from.Index].Bits;
    const std::uint32_t bit = LayerMask(through).Bits;
    bits = passing ? bits | bit : bits & ~bit;
}

}

Vector3 Gravity() {
    return physics::Space::Current().Gravity;
}

void SetGravity(Vector3 gravity) {
    physics::Space::Current().Gravity = physics::Checked(gravity);
}

void SetLayersCollide(Layer layer, LayerMask others, bool collide) {
    for (int index = 0; index < kLayerCount; ++index) {
        if (!others.Has(Layer{index})) continue;
        SetPassing(layer, Layer{index}, !collide);
        // Both directions are written, so `LayersCollide` gives the same answer whichever layer
        // comes first. When `layer` is itself among `others`, both calls set the same bit.
        SetPassing(Layer{index}, layer, !collide);
    }
    physics::Space::Current().LookForAllPairs();
}

bool LayersCollide(Layer a, Layer b) {
    return !(*g_PassedLayers)[a.Index].Has(b);
}

void IgnorePair(Collider& a, Collider& b, bool ignore) {
    physics::Shape::SetIgnored(a, b, ignore);
}

}
