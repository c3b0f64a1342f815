/*
 * Exercises the parts a scene is drawn from: cameras, the environment, meshes, sprites, textures,
 * lines and trails, along with the threads that paint textures. Tests in the fixture run in a
 * started scene and mostly measure the box around what a drawable emits, which Drawn() gathers in
 * a shared draw list. The Mesh, Texture and PaintingThreads tests need no scene. Those that
 * involve threads hold work back with an atomic flag, so that they can check what happens while
 * painting is still unfinished.
 */
#include <atomic>
#include <thread>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painting_threads.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/shapes.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class SceneParts : public EngineTest {
protected:
    void SetUp() override { Start(); }
    // The window size is reached through static calls and outlives a test, so it is put back here
    // for the tests that follow.
    void TearDown() override {
        Screen::FitWindow(540, 960);
        EngineTest::TearDown();
    }

    /// The box around the unlit triangles that a drawable emits for a camera looking along +z.
    Bounds Drawn(Drawable& drawable) {
        // Clearing first leaves just this drawable in the list, which tests may go on reading
        // through m_List until the next call.
        m_List.Reset({});
        drawable.Draw(m_List);
        // With no vertices there is no first corner to start from; the default box has zero size,
        // which tests read as nothing drawn.
        if (m_List.Vertices().empty()) return {};
        Bounds box{m_List.Vertices()[0].Position, m_List.Vertices()[0].Position};
        for (const FlatVertex& vertex : m_List.Vertices()) {
            EXPECT_TRUE(IsFinite(vertex.Position));
            box.Include(vertex.Position);
        }
        return box;
    }

    DrawList m_List;
};

TEST_F(SceneParts, ACameraMapsBetweenWorldAndScreenOnAnyWindow) {
    // Turned 90 degrees, the camera looks along +x and its right is -z, so z 0.5 against 3 is 2.5
    // to the right.
    auto& camera = NewObject("Camera").SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).Add<Camera>();
    camera.FieldOfView = 90;
    camera.OrthographicSize = 10;
    // The expected screen is 1080 wide and twice the window height tall. The scale stays at 96 for
    // both heights, so a taller window shows more of the world instead of enlarging it.
    for (int windowHeight : {960, 1200}) {
        Screen::FitWindow(540, windowHeight);
        for (bool orthographic : {false, true}) {
            camera.Orthographic = orthographic;
            // 10 ahead, 5 up and 2.5 to the right, where both lenses show 96 pixels a unit.
            const Vector3 point(11, 7, 0.5f), onScreen(540 + 240, windowHeight + 480, 10);
            EXPECT_THAT(camera.WorldToScreen(point), IsNear(onScreen, 0.01f));
            EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));
            const Ray ray = camera.ScreenPointToRay(onScreen);
            // Holds only if the ray's direction has unit length. The distance is taken from the
            // ray's own origin, so the check suits both lenses.
            EXPECT_THAT(ray.PointAt(Distance(ray.Origin, point)), IsNear(point));
        }
    }
    camera.Orthographic = false;
    // The point is 6 behind the camera, which a negative depth has to reveal.
    EXPECT_LT(camera.WorldToScreen({-5, 2, 3}).z, 0);
    // Depth is zero at the camera itself, where a plain perspective division would give infinity
    // or NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToScreen(camera.Owner().Position())));
}

TEST_F(SceneParts, TheMainCameraIsKnownWhileBuildingAndTheEnvironmentLastsOneLoad) {
    // The reload builds the scene with this function again, so the first two checks also prove
    // that neither the old camera nor the fog colour set below carries over.
    Start([] {
        EXPECT_FALSE(Camera::Main());
        EXPECT_FALSE(Environment::Current().FogColor);
        Environment::Current().FogColor = kBlack;
        // Added first, so that picking simply the earliest camera would fail.
        NewObject("Other").Add<Camera>().IsMain = false;
        NewObject("Main").Add<Camera>();
        EXPECT_EQ(Camera::Main()->Name(), "Main");
    });
    ReloadScene();
    Frames();
    Camera::Main()->SetEnabled(false);
    // The other camera is still enabled but opted out, so it must not step in.
    EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneParts, ACopySharesItsMaterialAndMeshUntilItAsksForItsOwn) {
    MeshRenderer& original = NewCube({}, {2, 4, 6}, {});
    MeshRenderer& copy = Copy(original);
    original.SharedMaterial()->Tint = kBlack;
    EXPECT_EQ(copy.Tint(), kBlack);

    // SetTint and OwnMesh give the copy a material and mesh of its own; the original must stay
    // black and keep its height.
    copy.SetTint(kWhite);
    for (MeshVertex& vertex : copy.OwnMesh().Vertices) vertex.Position.y *= 2;
    copy.Owner().SetEuler({0, 90, 0});
    EXPECT_EQ(original.Tint(), kBlack);
    EXPECT_THAT(original.WorldBounds().Size(), IsNear({2, 4, 6}));
    // Doubling y turns 4 into 8, and the quarter turn swaps the x and z sizes 2 and 6.
    EXPECT_THAT(copy.WorldBounds().Size(), IsNear({6, 8, 2}));
}

TEST_F(SceneParts, BoundsOfMeshesAndSpritesFollowTheirPivotSizeAndPlacement) {
    MeshRenderer& crate = NewCube({1, 2, 3}, {2, 4, 6}, {});
    crate.Owner().SetEuler({0, 90, 0});
    EXPECT_THAT(crate.Shape->CalculateBounds().Size(), IsNear(Vector3(1)));
    // After the quarter turn the half sizes are 3, 2 and 1 around (1, 2, 3), giving -2 to 4 along
    // x.
    EXPECT_THAT(crate.WorldBounds().Min, IsNear({-2, 0, 2}));
    EXPECT_THAT(crate.WorldBounds().Max, IsNear({4, 4, 4}));

    // 64 by 32 pixels at 32 a unit, held at its bottom left quarter.
    Sprite picture{std::make_shared<Texture>(64, 32)};
    picture.PixelsPerUnit = 32;
    picture.Pivot = {0.25f, 0};
    EXPECT_THAT(picture.LocalBounds().Min, IsNear({-0.5f, 0, 0}));
    EXPECT_THAT(picture.LocalBounds().Max, IsNear({1.5f, 1, 0}));
    auto& sprite = NewObject("Sign").SetPosition({0, 1, 0}).SetLocalScale(3).Add<SpriteRenderer>(picture);
    EXPECT_THAT(sprite.WorldBounds().Min, IsNear({-1.5f, 1, 0}));
    EXPECT_THAT(sprite.WorldBounds().Max, IsNear({4.5f, 4, 0}));
    sprite.Size = Vector2(4, 2);
    EXPECT_THAT(sprite.LocalBounds().Max, IsNear({3, 2, 0}));
    // The pivot is a fraction of the new size: a quarter of 4 lies left of it, and scale 3 makes
    // that -3.
    EXPECT_THAT(sprite.WorldBounds().Min, IsNear({-3, 1, 0}));
}

TEST(Mesh, AMirroredOrTinyCopyStillFacesOutwards) {
    // One negative axis mirrors the cube and reverses its winding, two amount to a rotation and
    // must not. The tiny scale makes edge cross products around 1e-6, which must not pass for
    // zero.
    for (Vector3 scale : {Vector3(-1, 2, 3), Vector3(-1, -1, 1), Vector3(0.001f)}) {
        Mesh mesh;
        mesh.Append(*UnitCube(), glm::scale(Matrix(1), scale));
        Mesh rebuilt = mesh;
        rebuilt.RecalculateNormals();
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            // The cube is centred on the origin, so an outward normal always points to the same
            // side as its corner.
            EXPECT_GT(Dot(mesh.Vertices[i].Normal, mesh.Vertices[i].Position), 0);
            EXPECT_THAT(rebuilt.Vertices[i].Normal, IsNear(mesh.Vertices[i].Normal));
        }
    }
}

TEST(Texture, PaintsOnlyWhenItsPixelsAreNeededAndInOrder) {
    Texture texture(2, 2);
    int paints = 0;
    texture.PaintLater([&](Texture& self) {
        ++paints;
        // Columns -1 and 2 are outside the texture and must be ignored. In a flat pixel array
        // column 2 of row 0 would be (0, 1), which is checked to be still clear below.
        for (int x : {-1, 0, 1, 2}) self.SetPixel(x, 0, kWhite);
    });
    EXPECT_EQ(paints, 0);
    // Writing has to run the pending paint first; painting afterwards would turn this pixel white
    // again.
    texture.SetPixel(1, 0, kBlack);
    EXPECT_EQ(texture.Pixel(0, 0), kWhite);
    EXPECT_EQ(texture.Pixel(1, 0), kBlack);
    EXPECT_EQ(texture.Pixel(0, 1), kClear);
    EXPECT_EQ(paints, 1);
}

TEST(Texture, OnePaintedAheadIsHandedOutOnceDoneUnlessDrawnOrGone) {
    Texture::PaintAhead();
    std::atomic<bool> released = false;
    const auto paint = [&](Texture& texture, bool waits) {
        texture.PaintLaterApart([&released, waits]() -> Texture::Paint {
            while (waits && !released) std::this_thread::yield();
            return [](Texture& self) { self.SetPixel(0, 0, kWhite); };
        });
    };
    const auto slow = std::make_shared<Texture>(4, 4), drawn = std::make_shared<Texture>(4, 4);
    auto gone = std::make_shared<Texture>(4, 4);
    paint(*gone, false);
    paint(*drawn, false);
    paint(*slow, true);
    paint(*slow, false);
    gone.reset();
    // Reading a pixel finishes the painting on the spot, so this texture no longer needs handing
    // out.
    EXPECT_EQ(drawn->Pixel(0, 0), kWhite);
    // One texture is gone, one already drawn and one still held back, so nothing is ready.
    EXPECT_EQ(Texture::TakePaintedAhead(), nullptr);

    released = true;
    const auto takeWithin = [](std::chrono::seconds wait) {
        std::shared_ptr<Texture> taken;
        // Painting ends at an unknown moment on another thread, so this polls; the time limit
        // turns a lost texture into a failure instead of a hang.
        for (const auto end = std::chrono::steady_clock::now() + wait; !taken && std::chrono::steady_clock::now() < end;
             std::this_thread::yield()) {
            taken = Texture::TakePaintedAhead();
        }
        return taken;
    };
    EXPECT_EQ(takeWithin(std::chrono::seconds(10)), slow);
    // Two paints were queued for this texture, yet it comes out once, after both.
    EXPECT_EQ(Texture::TakePaintedAhead(), nullptr);
    EXPECT_EQ(slow->Pixel(0, 0), kWhite);
    // Painted again, it is handed out again.
    paint(*slow, false);
    EXPECT_EQ(takeWithin(std::chrono::seconds(10)), slow);
}

TEST(PaintingThreads, BandsCoverEveryNumberOnceEvenWhilePaintingWaits) {
    // Slow painting in the queue must neither be waited for nor hold up the bands.
    std::atomic<bool> released = false;
    std::vector<std::shared_future<void>> painting;
    for (int i = 0; i < 20; ++i) {
        painting.push_back(painting_threads::Start([&] {
            while (!released) std::this_thread::yield();
        }));
    }
    // Covers no numbers at all, fewer than one band, exact multiples, uneven remainders and a
    // least size of zero.
    for (const auto& [count, least] : {std::pair{0, 32}, {1, 32}, {31, 32}, {64, 32}, {1023, 32}, {1000, 1}, {7, 0}}) {
        std::vector<std::atomic<int>> visits(static_cast<std::size_t>(count));
        painting_threads::ForBands(count, least, [&](int first, int end) {
            EXPECT_GE(end - first, std::min(count, least)) << count;
            // Bands may run at the same time, hence atomic counters.
            for (int i = first; i < end; ++i) ++visits[static_cast<std::size_t>(i)];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const auto& seen) { return seen == 1; })) << count;
    }
    released = true;
    // The queued work refers to the local flag, so it must end before the test returns; releasing
    // it first keeps these waits from lasting forever.
    for (const auto& paint : painting) painting_threads::Await(paint);
}

TEST_F(SceneParts, ASlicedSpriteKeepsItsCornersAndShrinksThemOnlyToFit) {
    auto& sprite = NewObject("Sprite").Add<SpriteRenderer>(
        Sprite{.Picture = std::make_shared<Texture>(40, 40), .Border = {10, 10, 10, 10}, .PixelsPerUnit = 10});
    EXPECT_THAT(Drawn(sprite).Size(), IsNear({4, 4, 0}));
    // A border of 10 pixels is 1 unit. Two of them fit in height 6 but not in height 1, so both
    // shrink to 0.5, in width as well.
    for (auto [height, corner] : {std::pair{6.f, 1.f}, {1.f, 0.5f}}) {
        sprite.Size = Vector2(20, height);
        EXPECT_THAT(Drawn(sprite).Size(), IsNear({20, height, 0}));
        // Relies on the order of emission: the third vertex is the inner corner of the bottom left
        // piece.
        const FlatVertex& inner = m_List.Vertices()[2];
        EXPECT_THAT(inner.Position, IsNear({-10 + corner, -height / 2 + corner, 0}));
        EXPECT_EQ(inner.Uv, Vector2(0.25f));
    }
}

TEST_F(SceneParts, ALineKeepsItsWidthAndSurvivesAwkwardPoints) {
    auto& line = NewObject("Line").SetPosition({0, 10, 0}).Add<LineRenderer>();
    line.SetWidth(2);
    line.RoundEnds = false;
    line.InWorldSpace = false;
    // The repeated first point has no direction of its own. Half the width adds 1 around the path,
    // so the bend at x = 5 reaches 6, while the flat ends add nothing.
    line.Points = {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    EXPECT_THAT(Drawn(line).Min, IsNear({0, 9, 0}));
    EXPECT_THAT(Drawn(line).Max, IsNear({6, 15, 0}));

    line.RoundEnds = true;
    EXPECT_THAT(Drawn(line).Min, IsNear({-1, 9, 0}));
    // No points, a single one, a path that doubles back and one running straight along the view.
    // The limit of 6 catches a join that shoots out into a spike.
    for (const auto& points : std::vector<std::vector<Vector3>>{{}, {kUp}, {kUp, kDown, kUp}, {kBack, kForward}}) {
        line.Points = points;
        EXPECT_LT(Length(Drawn(line).Size()), 6);
    }
}

TEST_F(SceneParts, ALineTakesPointWritesAndLogsOnesPastItsEnd) {
    auto& line = NewObject("Fence").Add<LineRenderer>();
    line.StartWidth = 0.35f;
    line.SetPointCount(2);
    line.SetPoint(1, {4, 3, 0});
    // A point added by growing starts as a copy of the last one, here (4, 3, 0).
    line.SetPointCount(3);
    line.SetPoint(3, {9, 9, 9});
    line.SetPoint(-1, {9, 9, 9});
    EXPECT_THAT(line.Points, ElementsAre(Vector3(0), Vector3(4, 3, 0), Vector3(4, 3, 0)));
    EXPECT_EQ(line.StartWidth, 0.35f);
    EXPECT_THAT(Journal::Lines(), ElementsAre(Field(&LogLine::Text, HasSubstr("no point 3")),
                                              Field(&LogLine::Text, HasSubstr("no point -1"))));
    line.SetPointCount(0);
    EXPECT_EQ(Drawn(line).Size(), Vector3(0));
}

TEST_F(SceneParts, ATrailFollowsForItsDurationAndDoesNotBridgeAPause) {
    Object& ball = NewObject("Ball");
    auto& trail = ball.Add<TrailRenderer>();
    trail.Duration = 0.5f;
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ball.Move(kRight);
            Frames();
        }
    };
    fly(60);
    // The ball moves 1 unit a frame, so 30 units in half a second corresponds to 60 frames a
    // second.
    EXPECT_NEAR(Drawn(trail).Size().x, 30, 1.5f);
    EXPECT_EQ(Copy(trail).PointCount(), 0);

    trail.Emitting = false;
    fly(5);
    trail.Emitting = true;
    fly(5);
    Drawn(trail);
    // The older stretch and the new one are drawn as separate strips, one command each.
    EXPECT_EQ(m_List.Commands().size(), 2u);

    ball.SetActive(false).SetPosition({500, 0, 0}).SetActive(true);
    fly(3);
    // Being switched off drops the old trail, so the jump to 500 leaves no streak; three points
    // one unit apart span 2.
    EXPECT_NEAR(Drawn(trail).Size().x, 2, 0.2f);
    Play(0.6f);
    EXPECT_EQ(Drawn(trail).Size(), Vector3(0));
}

}
}
