/*
 * Produces repeatable random numbers and shapes them into ranges, discs and spheres. Each draw
 * advances the generator's state, so adding, removing or reordering draws changes what follows for
 * the same seed.
 */
#include "engine/math/random.h"

#include "engine/core/run_scoped.h"

namespace recess {
namespace {

RunScoped<Generator> g_Shared;
RunScoped<Generator> g_Effects;

}

// A counter passed through a strong bit mixer (SplitMix64), so neighbouring seeds give unrelated numbers.
std::uint64_t Generator::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Generator::Int(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, since the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Generator::Float(float low, float high) {
    constexpr int kBits = 24;
    // Uses the top 24 bits and divides by their largest value, so the share can be exactly 0 or 1.
    const double share = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return static_cast<float>(low + (double{high} - low) * share);
}

Vector2 Generator::InUnitCircle() {
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    // A draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    const float radius = std::sqrt(Float());
    return Rotated({radius, 0}, Float(0, 360));
}

Vector2 Generator::OnUnitCircle() {
    return Rotated({1, 0}, Float(0, 360));
}

Vector3 Generator::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Float(-1, 1);
    const Vector2 around = Rotated({std::sqrt(1 - height * height), 0}, Float(0, 360));
    return {around.x, height, around.y};
}

Vector3 Generator::InUnitSphere() {
    // The cube root does for volume what the square root does for the disc.
    const float radius = std::cbrt(Float());
    return OnUnitSphere() * radius;
}

Generator& Random() {
    return *g_Shared;
}
Generator& EffectsRandom() {
    return *g_Effects;
}

}
