#include "games/slicing_timing/prototypes/toys.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

TEST_F(PlayTest, GridBlocksRoundToEvenAndMarkersCutTowardZero) {
    Launch("grid-block");
    GridMovable& block = *FindInScene<GridMovable>();
    Snappable& marker = *FindInScene<Snappable>();
    for (const auto& [x, snapped] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}, {-2.5f, -2.f}, {2.6f, 3.f}}) {
        block.Owner().SetPosition({x, 0.5f, 0});
        block.Snap();
        EXPECT_FLOAT_EQ(block.Owner().Position().x, snapped) << x;
    }
    marker.Owner().SetPosition({-1.7f, 0.5f, 2.9f});
    marker.Snap();
    EXPECT_EQ(marker.Owner().Position(), Vector3(-1, 0, 2));
}

TEST_F(PlayTest, TheLastArrowTestedWinsAndTheBlockSlidesUntilItMeetsSomething) {
    Launch("grid-block");
    Press("play");
    GridMovable& block = *FindInScene<GridMovable>();
    m_Hand.SetKey(Key::Left, true);
    m_Hand.SetKey(Key::Right, true);
    Frames(1);
    EXPECT_GT(block.r->Velocity().x, 0) << "right beats left";
    m_Hand.SetKey(Key::Left, false);
    m_Hand.SetKey(Key::Right, false);
    Play(3);
    EXPECT_NEAR(block.Owner().Position().x, std::round(block.Owner().Position().x), 0.01f) << "it stops on the grid";
}

TEST_F(PlayTest, TheMagnetFollowsAndPullsOnlyWhileThePointerIsHeld) {
    Launch("magnet");
    Press("play");
    MagnetManager& magnet = *MagnetManager::Instance;
    ASSERT_FALSE(magnet.MagneticBodies.empty());
    const Vector3 rest = magnet.MagnetTarget->Position();
    const Vector2 spot = Vector2(Camera::Main()->WorldToScreen({4, 0, -4}));
    Play(0.5f);
    EXPECT_EQ(magnet.MagnetTarget->Position(), rest) << "without a finger it stays";
    const auto spread = [&] {
        float total = 0;
        for (const Ref<Body>& body : magnet.MagneticBodies) {
            if (body) total += Distance(body->Owner().Position(), {4, 0, -4});
        }
        return total;
    };
    const float before = spread();
    m_Hand.Down(spot);
    Play(1.5f);
    EXPECT_NEAR(magnet.MagnetTarget->Position().x, 4, 0.3f);
    EXPECT_LT(spread(), before - 5) << "the pieces close in";
    m_Hand.Up();
}

}
}
