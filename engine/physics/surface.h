#pragma once

namespace recess {

/// How two surfaces agree on a value. When they ask for different rules, the later one in this list holds.
enum class Combine { Average, Smaller, Larger };

/// The physics material of a collider, in 3D or 2D.
struct Surface {
    float Friction = 0.6f;
    /// The share of its speed that a body keeps in a bounce, 0 to 1.
    float Bounce = 0;
    Combine FrictionRule = Combine::Average;
    Combine BounceRule = Combine::Average;
};

/// Slides on anything.
inline constexpr Surface kSlippery{.Friction = 0, .FrictionRule = Combine::Smaller};

float FrictionBetween(const Surface& a, const Surface& b);
float BounceBetween(const Surface& a, const Surface& b);

}
