/*
 * Checks the mesh that FillVessel() makes for the liquid in a vessel: its volume, the slope of its
 * surface and its colours. The fill level, the wobble and the colours travel as named properties
 * of a material, so the first test covers how those are stored and read. A larger fill amount
 * means a lower surface, which lies 0.5 - fill above the vessel's origin in these tests.
 */
#include "engine/render/liquid.h"

#include "tests/engine/render/shapes.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

/// By the divergence theorem, so that a hole or a lid turned the wrong way shows.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vector3 a = mesh.Vertices[mesh.Indices[i]].Position, b = mesh.Vertices[mesh.Indices[i + 1]].Position,
                      c = mesh.Vertices[mesh.Indices[i + 2]].Position;
        // The signed volume of the tetrahedron between the triangle and the origin. Triangles
        // facing the origin subtract what lies outside the mesh, so a closed mesh gives its true
        // volume wherever it stands.
        volume += Dot(a, Cross(b, c)) / 6;
    }
    return volume;
}

Material Liquid(float fill, float wobbleX = 0) {
    Material look{.Shade = Shading::Liquid};
    look.SetFloat("_FillAmount", fill);
    look.SetFloat("_WobbleX", wobbleX);
    return look;
}

TEST(MaterialProperties, ReadBackByNameAndKindAndFallBackOtherwise) {
    Material look;
    look.SetFloat("_FillAmount", 0.47f);
    look.SetColor("_Tint", kBlack);
    // Setting a name again replaces its value, which is why two properties are counted at the end
    // and not three.
    look.SetFloat("_FillAmount", -0.95f);
    EXPECT_EQ(look.GetFloat("_FillAmount"), -0.95f);
    EXPECT_EQ(look.GetColor("_Tint"), kBlack);
    EXPECT_EQ(look.GetFloat("_Tint", 3), 3) << "a colour is no float";
    EXPECT_EQ(look.GetColor("_TopColor", kClear), kClear);
    EXPECT_TRUE(look.HasProperty("_Tint"));
    EXPECT_EQ(look.Properties.size(), 2u);
}

TEST(Liquid, FillsAVesselUpToItsSurfaceAndClosesItWithALid) {
    struct Case {
        float Fill, WobbleX, Volume;
    };
    // A unit cube about the origin, twice as tall: its liquid is 1.5 - fill deep, up to its top.
    const Matrix tall = glm::scale(Matrix(1), {1, 2, 1});
    // The vessel reaches from -1 to 1. A fill of 0.9 puts the surface at -0.4 and leaves 0.6; -0.7
    // puts it above the rim, so the full 2 is the most there can be; 1.6 puts it below the floor.
    // A wobble tilts the surface about the middle, so as much is gained on one side as is lost on
    // the other.
    for (const auto [fill, wobble, volume] :
         {Case{0.5f, 0, 1}, {0.9f, 0, 0.6f}, {0.5f, 0.4f, 1}, {-0.7f, 0, 2}, {1.6f, 0, 0}}) {
        Mesh liquid;
        FillVessel(*UnitCube(), Liquid(fill, wobble), tall, liquid);
        EXPECT_NEAR(VolumeOf(liquid), volume, 1e-4f) << fill << " " << wobble;
    }
}

TEST(Liquid, ItsSurfaceStaysLevelInATiltedVesselAndSlopesWithTheWobble) {
    const Matrix tilted = glm::rotate(glm::translate(Matrix(1), {3, 1, 0}), Radians(30), kForward);
    for (float wobble : {0.f, 0.25f}) {
        Mesh liquid;
        FillVessel(*UnitCube(), Liquid(0.5f, wobble), tilted, liquid);
        int lidCorners = 0;
        for (const MeshVertex& vertex : liquid.Vertices) {
            // Picks out the lid by its normal. At a wobble of 0.25 the normal still has 0.97 of
            // its length upwards, while the sides of a vessel tilted by 30 degrees reach 0.87 at
            // most.
            if (Dot(vertex.Normal, kUp) < 0.95f) continue;
            ++lidCorners;
            // The vessel stands at (3, 1), and a fill of 0.5 puts the surface level with its
            // origin: y = 1 at x = 3, rising by the wobble for each unit of x.
            EXPECT_NEAR(vertex.Position.y, 1 + wobble * (vertex.Position.x - 3), 1e-4f);
        }
        EXPECT_GT(lidCorners, 4);
    }
}

TEST(Liquid, TakesItsColoursFromItsPropertiesWithTheTopColourForWhatIsUnset) {
    constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
    Material look = Liquid(0.5f);
    look.SetColor("_Color", kRed);
    look.SetColor("_TopColor", kGreen);
    Mesh liquid;
    FillVessel(*UnitCube(), look, Matrix(1), liquid);
    std::set<std::pair<bool, bool>> seen;
    for (const MeshVertex& vertex : liquid.Vertices) {
        // On the foam's lower edge both colours meet.
        if (std::abs(vertex.Position.y + 0.05f) < 1e-3f) continue;
        // The surface is at 0 and the foam reaches down to -0.05. The foam's colour is not set, so
        // it takes the top colour like the lid, and the body below is red.
        const bool up = vertex.Normal == kUp, low = vertex.Position.y < -0.05f;
        EXPECT_EQ(vertex.Tint, up || !low ? kGreen : kRed) << vertex.Position.y;
        seen.emplace(up, low);
    }
    EXPECT_EQ(seen.size(), 3u) << "the lid, the foam and the body";
}

}
}
