#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace recess {

/// One of 32 groups of objects, by which cameras, collisions and casts choose.
struct Layer {
    int Index = 0;

    /// The layer of that name; a new name takes the next free layer for good.
    static Layer Named(std::string_view name);

    bool operator==(const Layer&) const = default;
};

inline constexpr Layer kDefaultLayer{0};
inline constexpr Layer kInterfaceLayer{1};

/// A set of layers; empty by default.
struct LayerMask {
    std::uint32_t Bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : Bits(1u << layer.Index) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Bits |= 1u << layer.Index;
    }

    constexpr bool Has(Layer layer) const { return (Bits >> layer.Index) & 1; }
    /// Every layer that is not in this set.
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.Bits = ~Bits;
        return others;
    }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kNoLayers;
inline constexpr LayerMask kAllLayers = ~kNoLayers;

}
