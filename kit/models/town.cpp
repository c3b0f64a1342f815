/*
 * Composes buildings, street furniture and people from primitives by moving, turning and repeating
 * small parts. Repeated parts take their number from HowManyFit, which rounds to a whole count;
 * the fences then adjust the spacing so that the pickets fill the length exactly. Flat panes sit a
 * little in front of the wall behind them, as surfaces in one plane would flicker. Spectator draws
 * its choices from Scatter, so one seed gives the same person each time.
 */
#include "kit/models/town.h"

#include <algorithm>
#include <cmath>

#include "kit/models/primitives.h"
#include "kit/palette.h"

namespace recess::kit {
namespace {

constexpr float kPicketSpacing = 0.4f;
constexpr float kStoreyHeight = 1.2f;

/// A rectangle facing -z.
Shape Pane(float width, float height, Color color) {
    return Sheet(width, height, color).Turned(-90, 0, 0);
}

Shape Window() {
    return {Pane(0.72f, 0.72f, kWhite),
            Pane(0.26f, 0.26f, kSky).Row(2, {0.31f, 0, 0}).Row(2, {0, 0.31f, 0}).At(0, 0, -0.02f)};
}

/// One picket with its share of the rails.
Shape FenceStep(Color color) {
    // The rails are 4% wider than the spacing, so steps at that spacing overlap instead of leaving
    // gaps.
    return {Extrude({{-0.11f, 0}, {0.11f, 0}, {0.11f, 0.66f}, {0, 0.8f}, {-0.11f, 0.66f}}, 0.06f, color),
            Pane(kPicketSpacing * 1.04f, 0.1f, color.Darker(0.08f)).TwoSided().Row(2, {0, 0.3f, 0}).At(0, 0.38f, 0)};
}

int HowManyFit(float length, float spacing) {
    // At least one, since callers divide by the count. A length of 1.1 at 0.4 gives 2.75, so 3.
    return std::max(1, static_cast<int>(std::lround(length / spacing)));
}

}

Shape Fence(float length, Color color) {
    const int count = HowManyFit(length, kPicketSpacing);
    return FenceStep(color).Row(count, {length / count, 0, 0});
}

Shape RoundFence(float radius, float fromAngle, float toAngle, Color color) {
    const int count = HowManyFit(radius * Radians(std::abs(toAngle - fromAngle)), kPicketSpacing);
    const Shape step = FenceStep(color).At(0, 0, radius);
    Shape fence;
    // The half puts each step in the middle of its share: three from 0 to 90 stand at 15, 45 and
    // 75.
    for (int i = 0; i < count; ++i) fence.Add(step.Turned(0, std::lerp(fromAngle, toAngle, (i + 0.5f) / count), 0));
    return fence;
}

Shape Bench(Color color) {
    const Shape slats = Box({1.8f, 0.07f, 0.2f}, color).Row(2, {0, 0, 0.24f});
    const Shape frame{Box({0.1f, 0.4f, 0.42f}, kSlate).At(0, 0.2f, 0),
                      Box({0.1f, 0.85f, 0.07f}, kSlate).At(0, 0.45f, 0.32f)};
    return {slats.At(0, 0.43f, 0), slats.Turned(-82, 0, 0).At(0, 0.76f, 0.26f), frame.At(0.68f, 0, 0).Paired()};
}

Shape StreetLamp() {
    return {Lathe({{0.2f, 0}, {0.17f, 0.3f}, {0.06f, 0.45f}, {0.05f, 2.4f}, {0.17f, 2.5f}}, kSlate, 7),
            Sphere(0.27f, kYellow.Lighter(0.5f), 8).At(0, 2.68f, 0), Cone(0.3f, 0.22f, kSlate, 8).At(0, 2.84f, 0)};
}

Shape House(Color walls, Color roof) {
    // The roof's 40.6 degrees match the gable, which rises 1.2 over 1.4; changing one means
    // changing the other.
    return {Extrude({{-1.4f, 0}, {1.4f, 0}, {1.4f, 2}, {0, 3.2f}, {-1.4f, 2}}, 2.6f, walls),
            Box({2.35f, 0.2f, 3.1f}, roof).Turned(0, 0, -40.6f).At(0.83f, 2.6f, 0).Paired(),
            Box({0.42f, 1, 0.42f}, walls.Darker(0.15f)).At(0.8f, 3.05f, 0.4f),
            Box({0.7f, 1.3f, 0.1f}, roof.Darker(0.15f)).At(-0.6f, 0.65f, -1.3f),
            Window().At(0.6f, 1.1f, -1.32f),
            Disc(0.27f, kWhite, 10).Turned(-90, 0, 0).At(0, 2.3f, -1.32f),
            Window().Row(2, {1.2f, 0, 0}).Turned(0, -90, 0).At(1.42f, 1.1f, 0).Paired()};
}

Shape CityBlock(float width, float depth, int storeys, Color walls) {
    const float height = storeys * kStoreyHeight + 0.3f;
    // Around(2) puts the windows on a wall and the one opposite. The second call swaps width and
    // depth and turns the result by 90 degrees for the other two walls.
    const auto windows = [&](float wall, float distance) {
        // A wall of 4 gets 4 windows, 0.925 apart.
        const int count = HowManyFit(wall - 0.5f, 1);
        return Pane(0.55f, 0.68f, kSky.Lighter(0.7f))
            .Row(count, {(wall - 0.3f) / count, 0, 0})
            .Row(storeys, {0, kStoreyHeight, 0})
            .At(0, height / 2, -distance / 2 - 0.03f)
            .Around(2);
    };
    return {Box({width, height, depth}, walls).Graded(walls.Darker(0.1f), walls).At(0, height / 2, 0),
            Box({width + 0.25f, 0.25f, depth + 0.25f}, walls.Lighter(0.45f)).At(0, height, 0),
            Box({width * 0.35f, 0.5f, depth * 0.35f}, walls).At(width * 0.15f, height + 0.35f, 0),
            windows(width, depth), windows(depth, width).Turned(0, 90, 0)};
}

Shape Parasol(Color stripes) {
    // Six waves round the circle make twelve sectors of 30 degrees, coloured and white in turn.
    // PaintedBy asks once per triangle, by its centre.
    const auto segments = [&](Vector3 at) { return std::sin(6 * std::atan2(at.z, at.x)) > 0 ? stripes : kWhite; };
    return {Cylinder(0.04f, 2.4f, kWhite, 5).At(0, 1.2f, 0),
            Lathe({{0, 2.1f}, {1.25f, 1.8f}, {0.8f, 2.15f}, {0, 2.35f}}, stripes).PaintedBy(segments)};
}

Shape Balloon(Color color) {
    // The string ends at 1.45, a little inside the balloon that starts at 1.4.
    return {Lathe({{0.012f, 0}, {0.012f, 1.45f}}, kWhite, 3),
            Lathe({{0, 0}, {0.24f, 0.2f}, {0.34f, 0.45f}, {0.29f, 0.66f}, {0.16f, 0.78f}, {0, 0.82f}}, color, 10)
                .At(0, 1.4f, 0)};
}

Shape Bunting(Vector3 from, Vector3 to) {
    const float length = Distance(from, to);
    const std::vector<Vector3> line =
        Bend(from, (from + to) / 2.0f - Vector3(0, length * 0.2f, 0), to, HowManyFit(length, 0.45f));
    Shape flags;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Each flag hangs from two neighbouring line points, its tip 0.42 below their middle.
        flags.AddFace({line[i], line[i + 1], (line[i] + line[i + 1]) / 2.0f - Vector3(0, 0.42f, 0)},
                      Bright(static_cast<int>(i)));
    }
    return {Tube(line, 0.02f, kWhite, 3), flags.TwoSided()};
}

Shape Spectator(int seed) {
    const Color shirt = Bright(static_cast<int>(Scatter(0, seed) * 100));
    const Color skin = Skin(static_cast<int>(Scatter(1, seed) * 100));
    const Shape hair =
        Lathe({{0.29f, 0}, {0.25f, 0.15f}, {0.14f, 0.26f}, {0, 0.29f}}, Scatter(2, seed) < 0.5f ? kBrown : shirt, 10);
    // The mouth is put on the front of the head, pitched about the head's centre and only then
    // raised to 0.8. The eyes can be raised first, as a yaw leaves height alone.
    return {Lathe({{0.08f, 0}, {0.1f, 0.22f}}, kIndigo, 4).At(0.1f, 0, 0).Paired(),
            Lathe({{0.22f, 0.2f}, {0.23f, 0.4f}, {0.13f, 0.62f}}, shirt, 7),
            Sphere(0.27f, skin, 10).At(0, 0.8f, 0),
            hair.Turned(32, 0, 0).At(0, 0.81f, 0.01f),
            Disc(0.045f, kRed.Darker(0.4f), 5)
                .Scaled(1.2f, 1, 0.7f)
                .Turned(-90, 0, 0)
                .At(0, 0, -0.268f)
                .Turned(-24, 0, 0)
                .At(0, 0.8f, 0),
            Disc(0.034f, kInk, 6).Scaled(1, 1, 1.4f).Turned(-90, 0, 0).At(0, 0.8f, -0.268f).Turned(0, 22, 0).Paired(),
            Tube({{0.16f, 0.45f, 0}, {0.38f, 0.66f, -0.05f}}, 0.065f, shirt, 4).Paired()};
}

}
