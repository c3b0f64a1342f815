/*
 * Checks the procedural models by geometry alone, without drawing them. Basic solids are compared
 * with their known volumes and checked for normals that disagree with their triangles, while props
 * and hats are held to a triangle budget and to finite, unit-length data. Vehicles are measured
 * along z, and shared meshes are compared by maker and arguments.
 */
#include <map>

#include "kit/models/hats.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/town.h"
#include "kit/models/traffic.h"
#include "tests/support/engine_test.h"

namespace recess::kit {
namespace {

template <class Visit>
void ForEachTriangle(const Shape& shape, Visit visit) {
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
        // The checked access throws on an index beyond the corners, so a bad index fails the test
        // instead of reading stray memory.
        visit(shape.Corners.at(shape.Indices[i]), shape.Corners.at(shape.Indices[i + 1]),
              shape.Corners.at(shape.Indices[i + 2]));
    }
}

/// Comes out wrong for a shape with a hole, or with any triangle inside out.
float Volume(const Shape& shape) {
    float volume = 0;
    // Each triangle adds the signed volume of a tetrahedron to the origin. For a closed shape the
    // sum is the same wherever it stands, but a missing face in a plane through the origin would
    // add nothing and go unnoticed, hence the shift.
    ForEachTriangle(shape.At(1, 2, 3),
                    [&](auto a, auto b, auto c) { volume += Dot(a.Position, Cross(b.Position, c.Position)) / 6; });
    return volume;
}

int TrianglesLitFromBehind(const Shape& shape) {
    int count = 0;
    ForEachTriangle(shape, [&](auto a, auto b, auto c) {
        // The negated comparison also counts triangles without area and those with NaN, where a
        // plain "less than 0" would let them pass.
        count += !(Dot(Cross(b.Position - a.Position, c.Position - a.Position), a.Normal + b.Normal + c.Normal) > 0);
    });
    return count;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // The area is 3 for the upright and 1 for the foot, so a depth of 2 gives 8. The last point
    // lies on a straight edge, which makes the triangulation deal with three points in line.
    const std::vector<Vector2> letterL{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
    // A capsule of radius 1 and full height 3 is a cylinder of length 1 (pi) and two half spheres
    // (4 pi / 3), 7 pi / 3 in all. The mirrored box starts at 6, becomes 12 through the scale of
    // -2 and 24 when paired; a negative scale turns triangles inside out unless their order is
    // reversed.
    const std::map<std::string, std::pair<Shape, float>> cases{
        {"box", {Box({1, 2, 3}, kRed), 6}},
        {"rounded box", {RoundedBox({1, 2, 3}, 0.1f, kRed), 5.93f}},
        {"sphere", {Sphere(1, kRed, 48), 4 * kPi / 3}},
        {"dome", {Dome(1, kRed, 48), 2 * kPi / 3}},
        {"capsule", {Capsule(1, 3, kRed, 48), 7 * kPi / 3}},
        {"puck", {Puck(1, 2, 0.02f, kRed, 48), 2 * kPi}},
        {"cone", {Cone(1, 3, kRed, 48), kPi}},
        {"torus", {Torus(2, 1, kRed, 48, 48), 4 * kPi * kPi}},
        {"tube", {Tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1, kRed, 48), 7 * kPi / 3}},
        {"concave outline", {Extrude(letterL, 2, kRed), 8}},
        {"star", {Star(1, 1, kRed), 0.529f}},
        {"mirrored", {Box({1, 2, 3}, kRed).Turned(10, 20, 30).Scaled(-2, 1, 1).Paired(), 24}},
        {"roughened", {Sphere(1, kRed, 48).Roughened(0.01f, 3), 4 * kPi / 3}},
    };
    for (const auto& [name, example] : cases) {
        // A polygon of 48 sides has about 0.3% less area than its circle, so round shapes come out
        // slightly small and need the 1.5% margin.
        EXPECT_NEAR(Volume(example.first), example.second, 0.015f * example.second) << name;
        EXPECT_EQ(TrianglesLitFromBehind(example.first), 0) << name;
    }
}

TEST(Shapes, PropsStayLeanAndWellFormed) {
    std::vector<Shape> props{RoundTree(kGreen, 1),
                             SnowyPine(),
                             PalmTree(),
                             Flower(kPink),
                             Cactus(),
                             Snowman(),
                             Cloud(1),
                             FloatingIsland(5, kGrass, kBrown),
                             House(kCream, kRed),
                             CityBlock(3, 3, 4, kSky),
                             Bunting({}, {5, 0, 0}),
                             Spectator(1),
                             CoinPickup(),
                             KeyPickup(),
                             ChestLid(),
                             Basketball(kOrange, kInk)};
    // Hats follow the 16 props, so a failure at index 18 means the third hat.
    for (const Hat& hat : Hats()) props.push_back(hat.Make());
    for (int i = 0; i < Count(props); ++i) {
        EXPECT_LT(props[i].TriangleCount(), 1100) << i;
        for (const Shape::Corner& corner : props[i].Corners) {
            // This comes before the length check and stops the test at the first bad corner
            // instead of reporting thousands.
            ASSERT_TRUE(IsFinite(corner.Position)) << i;
            ASSERT_NEAR(Length(corner.Normal), 1, 1e-3f) << i;
        }
    }
}

TEST(Vehicles, StandOnWheelsUnderTheirOwnLength) {
    struct Case {
        const char* Name;
        Shape Vehicle;
        float Length;
    };
    const std::vector<Case> cases{
        {"car", Car(kRed), 4.2f}, {"truck", Truck(kBlue, kSnow), 8}, {"bus", Bus(kRed), 10.5f}};
    for (const Case& vehicle : cases) {
        // The limits start far outside any vehicle, and on the wrong side, so the first corner
        // replaces them.
        float front = -1e9f, back = 1e9f, frontTyre = -1e9f, backTyre = 1e9f;
        for (const Shape::Corner& corner : vehicle.Vehicle.Corners) {
            front = std::max(front, corner.Position.z);
            back = std::min(back, corner.Position.z);
            // Only the tyres come down to the road.
            if (corner.Position.y > 0.15f) continue;
            frontTyre = std::max(frontTyre, corner.Position.z);
            backTyre = std::min(backTyre, corner.Position.z);
        }
        // The vehicle is centred on z = 0: a car of 4.2 must end within 2.15 either way, and its
        // tyres must reach beyond 1.05 at both ends.
        EXPECT_LT(front, vehicle.Length / 2 + 0.05f) << vehicle.Name;
        EXPECT_GT(back, -vehicle.Length / 2 - 0.05f) << vehicle.Name << ": nothing sticks out behind";
        EXPECT_GT(frontTyre, vehicle.Length / 4) << vehicle.Name << ": an axle under the front";
        EXPECT_LT(backTyre, -vehicle.Length / 4) << vehicle.Name << ": an axle under the back";
    }
}

TEST(SharedMeshes, AreBuiltOncePerMakerAndArguments) {
    EXPECT_EQ(Shared(Bush, kGreen), Shared(Bush, kGreen));
    // Both the argument and the maker are part of the key: another colour or another function must
    // give another mesh.
    EXPECT_NE(Shared(Bush, kGreen), Shared(Bush, kPink));
    EXPECT_NE(Shared(Bush, kGreen), Shared(PineTree, kGreen));
}

}
}
