#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/slicing_timing/chest_lock/chest.h"
#include "games/slicing_timing/chest_lock/chest_game.h"
#include "games/slicing_timing/prototypes/toys.h"
#include "games/slicing_timing/ring_lines/ring_lines.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

/// What lies nearer the screen's edge than this, in screen pixels, is hard to see and to tap.
constexpr float kEdge = 20;

/// Looks at a portrait window's worth of screen, and remembers the first point it found outside it.
class Framing : public PlayTest {
protected:
    void ExpectOnScreen(Vector3 at, const std::string& what) {
        const Vector3 shown = Camera::Main()->WorldToScreen(at);
        const Vector2 size = Screen::Size();
        const bool inside =
            shown.z > 0 && shown.x > kEdge && shown.x < size.x - kEdge && shown.y > kEdge && shown.y < size.y - kEdge;
        if (!inside && m_Outside.empty()) {
            m_Outside = fmt::format("{} at ({:.1f}, {:.1f}, {:.1f}) shows at ({:.0f}, {:.0f})", what, at.x, at.y, at.z,
                                    shown.x, shown.y);
        }
    }

    void ExpectOnScreen(const Bounds& box, const std::string& what) {
        for (const float x : {box.Min.x, box.Max.x}) {
            for (const float y : {box.Min.y, box.Max.y}) {
                for (const float z : {box.Min.z, box.Max.z}) ExpectOnScreen(Vector3(x, y, z), what);
            }
        }
    }

    std::string m_Outside;
};

// The dial of every chest along the row, its pointer and its tap zones at every turn, stays on the screen once the
// chest and the camera have come to rest.
TEST_F(Framing, TheChestsDialStaysOnScreenAlongTheRow) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        m_Options.Seed = seed;
        m_Outside.clear();
        Launch("chest-lock");
        Vector3 chestWas{0}, cameraWas{0};
        m_AfterEachFrame = [&] {
            const Ref<BehaviourChest_Lurvi> chest = GameManager_Lurvi::Instance()->CurrentChest();
            if (!chest) return;
            const Vector3 chestAt = chest->Owner().Position(), cameraAt = Camera::Main()->Owner().Parent()->Position();
            const bool resting = chestAt == chestWas && cameraAt == cameraWas;
            chestWas = chestAt;
            cameraWas = cameraAt;
            if (!resting || !chest->StartChest) return;
            for (const auto& drawn : chest->player->FindAllInChildren<MeshRenderer>())
                ExpectOnScreen(drawn->WorldBounds(), "the pointer");
            for (const auto& zone : chest->CurrentLock()->listTapZone) {
                for (const auto& drawn : zone->Owner().FindAllInChildren<MeshRenderer>())
                    ExpectOnScreen(drawn->WorldBounds(), "a tap zone");
            }
        };
        EXPECT_EQ(Autoplay(Goal::Win), Outcome::Won) << "seed " << seed;
        m_AfterEachFrame = nullptr;
        EXPECT_EQ(m_Outside, "") << "seed " << seed;
    }
}

// Every block of the turning ring shows through a whole turn, and the cannon below it.
TEST_F(Framing, TheWholeRingAndTheCannonStayOnScreen) {
    Launch("ring-cannon");
    Press("play");
    constexpr float kTurnSeconds = 24;
    for (float played = 0; played < kTurnSeconds; played += 0.5f) {
        for (const Ref<Zerpo_Obstacle>& block : FindAllInScene<Zerpo_Obstacle>()) {
            ExpectOnScreen(block->ModelGO->Get<MeshRenderer>().WorldBounds(), "a block");
        }
        ExpectOnScreen(FindByName("Cannon")->Position(), "the cannon");
        Play(0.5f);
    }
    EXPECT_EQ(m_Outside, "");
}

// The magnet's board shows to its rim, so that the pieces can be pulled to any corner of it.
TEST_F(Framing, TheMagnetsBoardShowsToItsRim) {
    Launch("magnet");
    Press("play");
    for (const Ref<Magnetic>& piece : FindAllInScene<Magnetic>()) {
        ExpectOnScreen(piece->Owner().Position(), "a piece");
    }
    const Ref<Object> board = FindByTag("Ground");
    for (const Ref<MeshRenderer>& rim : board->FindAllInChildren<MeshRenderer>()) {
        ExpectOnScreen(rim->WorldBounds(), rim->Owner().Name());
    }
    EXPECT_EQ(m_Outside, "");
}

}
}
