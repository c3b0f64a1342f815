/*
 * Builds small terrains from noise or from given heights and compares the mesh, the height lookup,
 * the solid ground and the drawn picture with each other. Most tests go through NewTerrain, which
 * sets the fields before it rebuilds the mesh, since changed fields show only after a Rebuild.
 * Expected colours and heights are worked out from the same few numbers that shape the ground.
 */
#include "engine/terrain/low_poly_terrain.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::HasSubstr;

constexpr Color kLow{0, 0, 1, 1}, kHigh{1, 0, 0, 1};

// The shape function runs between adding the component and Rebuild, so its settings are in the
// mesh that the caller gets. The default leaves the component's own settings.
LowPolyTerrain& NewTerrain(std::function<void(LowPolyTerrain&)> shape = [](LowPolyTerrain&) {}) {
    Object& ground = NewObject("Ground");
    ground.SetTag("Ground");
    LowPolyTerrain& terrain = ground.Add<LowPolyTerrain>();
    shape(terrain);
    terrain.Rebuild();
    return terrain;
}

/// The triangles of the mesh, each as its three corners.
std::vector<std::array<MeshVertex, 3>> Facets(const Mesh& mesh) {
    std::vector<std::array<MeshVertex, 3>> facets;
    // Three indices make a triangle; the bound i + 2 keeps a trailing incomplete group from being
    // read.
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        facets.push_back(
            {mesh.Vertices[mesh.Indices[i]], mesh.Vertices[mesh.Indices[i + 1]], mesh.Vertices[mesh.Indices[i + 2]]});
    }
    return facets;
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

float MeanHeight(const std::array<MeshVertex, 3>& facet) {
    return (facet[0].Position.y + facet[1].Position.y + facet[2].Position.y) / 3;
}

using Terrain = EngineTest;

TEST_F(Terrain, NoiseShapesHillsOfFlatFacetsThatFaceUp) {
    Start();
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Size = {30, 20};
        t.Cells = {15, 10};
        t.Height = 4;
        t.Noise.Seed = 7;
    });
    const Mesh& mesh = terrain.Shape();
    const auto facets = Facets(mesh);
    ASSERT_EQ(facets.size(), 15u * 10u * 2u);
    // No vertex is shared, so no normal is smoothed.
    EXPECT_EQ(mesh.Vertices.size(), facets.size() * 3);
    for (const auto& facet : facets) {
        // The normal follows from the order of the corners, so this checks the winding too: face.y
        // above 0 means that the triangle is wound to face up. All three corners carry this one
        // normal, which makes the facet look flat.
        const Vector3 face = Unit(Cross(facet[1].Position - facet[0].Position, facet[2].Position - facet[0].Position));
        for (const MeshVertex& corner : facet) {
            EXPECT_THAT(corner.Normal, IsNear(face));
            EXPECT_GE(corner.Position.y, 0);
            EXPECT_LE(corner.Position.y, 4);
        }
        EXPECT_GT(face.y, 0);
    }
    const Bounds bounds = mesh.CalculateBounds();
    // The ground is centred on its object, so a size of 30 by 20 reaches from -15 to 15 along x
    // and from -10 to 10 along z.
    EXPECT_THAT(Vector2(bounds.Min.x, bounds.Min.z), testing::Eq(Vector2(-15, -10)));
    EXPECT_THAT(Vector2(bounds.Max.x, bounds.Max.z), testing::Eq(Vector2(15, 10)));
    // Hills, not a plain.
    EXPECT_GT(bounds.Size().y, 1);

    // This has to be a copy: mesh is a reference to the terrain's own shape, which the next
    // Rebuild makes anew. The same seed must give the same place for vertex 40, and another seed a
    // different one.
    const std::vector<MeshVertex> seven = mesh.Vertices;
    terrain.Rebuild();
    EXPECT_EQ(terrain.Shape().Vertices.size(), seven.size());
    EXPECT_EQ(terrain.Shape().Vertices[40].Position, seven[40].Position);
    terrain.Noise.Seed = 8;
    terrain.Rebuild();
    EXPECT_NE(terrain.Shape().Vertices[40].Position, seven[40].Position);
}

TEST_F(Terrain, EachFacetTakesTheGradientsColourAtItsMeanHeight) {
    Start();
    // One cell flat at the bottom, one sloping, one flat at the top.
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Size = {3, 1};
        t.Cells = {3, 1};
        t.Height = 2;
        // Three cells by one need 4 by 2 heights, listed row by row with x running fastest. Both
        // rows are 0, 0, 2, 2, so the ground rises only in the middle cell.
        t.Heights = {0, 0, 2, 2, 0, 0, 2, 2};
    });
    terrain.SetColorByHeight(Gradient(kLow, kHigh));
    const auto facets = Facets(terrain.Shape());
    ASSERT_EQ(facets.size(), 6u);
    for (const auto& facet : facets) {
        // The mean is divided by the Height of 2 to give a share of the gradient. In the middle
        // cell one facet has corners at 0, 0 and 2, mean 2/3 and share 1/3; the other has 0, 2 and
        // 2, mean 4/3 and share 2/3.
        const Color expected = Lerp(kLow, kHigh, MeanHeight(facet) / 2);
        for (const MeshVertex& corner : facet) EXPECT_THAT(Rgb(corner.Tint), IsNear(Rgb(expected)));
    }
    EXPECT_EQ(facets[0][0].Tint, kLow);
    EXPECT_EQ(facets[5][0].Tint, kHigh);
    // The middle cell's two facets differ, as one is higher than the other.
    EXPECT_NE(facets[2][0].Tint, facets[3][0].Tint);

    // A new theme repaints without reshaping.
    const Vector3 before = terrain.Shape().Vertices[9].Position;
    terrain.SetColorByHeight(Gradient(kWhite));
    EXPECT_EQ(terrain.Shape().Vertices[9].Position, before);
    for (const MeshVertex& vertex : terrain.Shape().Vertices) EXPECT_EQ(vertex.Tint, kWhite);
}

// No Rebuild is called here. The mesh is made when the object becomes active, and the gradient
// given before there was a mesh must still colour it.
TEST_F(Terrain, AGradientSetBeforeTheObjectIsActiveIsUsedWhenItIs) {
    Ref<Object> piece;
    Start([&] {
        piece = NewObject("Piece");
        piece->SetActive(false);
        LowPolyTerrain& terrain = piece->Add<LowPolyTerrain>();
        terrain.Height = 0;
        terrain.SetColorByHeight(Gradient(kHigh));
    });
    Frames();
    piece->SetActive(true);
    const Mesh& mesh = piece->Get<LowPolyTerrain>().Shape();
    ASSERT_FALSE(mesh.Vertices.empty());
    EXPECT_EQ(mesh.Vertices[0].Tint, kHigh);
}

TEST_F(Terrain, HeightsAtPointsMatchTheDrawnAndTheSolidGround) {
    Start();
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Size = {16, 16};
        t.Cells = {8, 8};
        t.Height = 3;
        t.Noise.Seed = 3;
    });
    // The object is moved after its mesh was built, so the solid ground has to follow it. HeightAt
    // works in the terrain's own space and is not changed by the move.
    terrain.Owner().SetPosition({5, -2, 1});
    for (Vector2 local : {Vector2(0.3f, 0.2f), Vector2(-6.9f, 4.1f), Vector2(2.5f, -7.7f), Vector2(7.2f, 7.9f)}) {
        // The ray starts 10 above the object, at world height 8, and is 20 long, so it ends at
        // -12, well below ground that lies between -2 and 1.
        const Vector3 above = terrain.Owner().PointToWorld({local.x, 10, local.y});
        const auto hit = Physics::CastRay({above, kDown}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Target->Owner().Name(), "Ground");
        // The object's own height of -2 turns the local height into a world height. The points lie
        // off the grid lines, so this compares places inside facets and not only corners.
        EXPECT_NEAR(hit->Point.y, -2 + terrain.HeightAt(local), 1e-3f) << local.x << ", " << local.y;
    }
    // Beyond the edge, the edge's height.
    EXPECT_EQ(terrain.HeightAt({30, 0}), terrain.HeightAt({8, 0}));
}

TEST_F(Terrain, ABallRollsDownTheSlopeAndStaysOnTheGround) {
    Start();
    // A ramp that rises along x, with facets of its own.
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Size = {20, 6};
        t.Cells = {4, 2};
        t.Height = 4;
        t.Heights.clear();
        for (int z = 0; z <= 2; ++z) {
            // Four cells by two need 5 by 3 heights. Each step of 5 along x rises by 1, a slope of
            // 0.2 that is the same in every row.
            for (int x = 0; x <= 4; ++x) t.Heights.push_back(static_cast<float>(x));
        }
    });
    // At x = 5 the ramp is 3 high, so the centre starts at 3.6. With a radius of 0.5 the ball
    // begins 0.1 clear of the ground instead of inside it.
    Object& ball = NewObject("Ball").SetPosition({5, terrain.HeightAt({5, 0}) + 0.6f, 0});
    ball.Add<SphereCollider>(0.5f);
    Body& body = ball.Add<Body>();
    float lowest = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        Frames();
        const Vector3 at = ball.Position();
        // The gap between the ball's lowest point and the ground straight below it. The minimum is
        // kept over all frames, so sinking in for a single frame is noticed even if the ball comes
        // up again.
        lowest = std::min(lowest, at.y - 0.5f - terrain.HeightAt({at.x, at.z}));
    }
    EXPECT_LT(ball.Position().x, 2.5f);
    EXPECT_LT(body.Velocity().x, -1);
    EXPECT_GT(lowest, -0.05f);
}

TEST_F(Terrain, HeightsOfTheWrongCountAreLoggedAndNoiseTakesOver) {
    Start();
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Cells = {4, 4};
        // Four cells by four would need 25 heights. With only 3, the mesh still gets its 4 * 4 * 2
        // = 32 triangles, and the noise gives them their relief.
        t.Heights = {1, 2, 3};
    });
    EXPECT_EQ(terrain.Shape().TriangleCount(), 32u);
    EXPECT_GT(terrain.Shape().CalculateBounds().Size().y, 0);
    bool logged = false;
    for (const LogLine& line : Journal::Lines()) {
        logged |= line.Level == LogLevel::Warning && line.Text.find("has 3 heights where") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    Frames();
}

TEST_F(Terrain, ThePictureShowsFlatFacetsInTheGradientsColours) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    ASSERT_TRUE(renderer) << error;
    Start();
    Camera& camera = NewObject("Camera").SetPosition({0, 10, -6}).LookAt({0, 0, 0}).Add<Camera>();
    // A low flat cell, a ramp, and a high flat cell.
    LowPolyTerrain& terrain = NewTerrain([](LowPolyTerrain& t) {
        t.Size = {9, 3};
        t.Cells = {3, 1};
        t.Height = 2;
        t.Heights = {0, 0, 2, 2, 0, 0, 2, 2};
    });
    terrain.SetColorByHeight(Gradient(kLow, kHigh));
    Frames();
    renderer->Draw(540, 960);
    const Screenshot shot = renderer->Read();
    // Gives the drawn colour at a place on the ground, by projecting the point at that place's
    // height to the screen and reading the pixel there. The terrain stays at the origin, so its
    // local x and z are also world ones.
    const auto seen = [&](float x, float z) {
        const Vector3 onScreen = camera.WorldToScreen({x, terrain.HeightAt({x, z}), z});
        return Rgb(shot.At(onScreen.x, onScreen.y));
    };

    const Vector3 low = seen(-3, 0), high = seen(3, 0);
    EXPECT_GT(low.b, low.r + 0.3f);
    EXPECT_GT(high.r, high.b + 0.3f);
    // Each facet of the ramp is one colour, and the upper one is redder.
    const Vector3 lower = seen(-0.9f, -0.9f), upper = seen(0.9f, 0.9f);
    // The ramp's cell spans -1.5 to 1.5 both ways and is split where x + z = 0. The points (-0.9,
    // -0.9) and (-1.2, 0.3) fall on the lower side, the other two on the upper one, so each pair
    // shares a facet.
    EXPECT_THAT(seen(-1.2f, 0.3f), IsNear(lower, 0.02f));
    EXPECT_THAT(seen(1.2f, -0.3f), IsNear(upper, 0.02f));
    EXPECT_GT(upper.r - upper.b, lower.r - lower.b + 0.2f);
}

}
}
