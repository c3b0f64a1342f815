#pragma once

#include <vector>

#include "engine/math/color.h"

namespace recess {

/// A colour that changes from 0 to 1, alpha included. White without any stop.
struct Gradient {
    struct Stop {
        float At;
        Color Value;
    };

    Gradient() = default;
    Gradient(Color constant) : Stops{{0, constant}} {}
    Gradient(Color from, Color to) : Stops{{0, from}, {1, to}} {}
    explicit Gradient(std::vector<Stop> stops) : Stops(std::move(stops)) {}

    /// In rising order.
    std::vector<Stop> Stops;

    /// The end colours hold beyond the first and the last stop.
    Color At(float t) const {
        if (Stops.empty()) return kWhite;
        std::size_t next = 0;
        while (next + 1 < Stops.size() && Stops[next].At < t) ++next;
        if (next == 0 || t >= Stops[next].At) return Stops[next].Value;
        const Stop &from = Stops[next - 1], &to = Stops[next];
        return Lerp(from.Value, to.Value, InverseLerp(from.At, to.At, t));
    }
};

}
