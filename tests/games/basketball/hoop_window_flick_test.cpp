#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/throw_input.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

/// A player's flick is never the exact one: those near a good straight flick must still find the lowest hoop.
class HoopTowerFlick : public PlayTest {
protected:
    /// Flicks the resting ball of a fresh first level, and answers whether it dunked.
    bool GoesIn(float degrees, float length, float seconds) {
        Launch("hoop-tower");
        if (FindButton("close")) Press("close");
        Press("play");
        GameManager_Brenx& game = *GameManager_Brenx::Instance;
        const auto atRest = [&] {
            const Ref<Object> ball = game.GetBall();
            return ball && ControlManager_Brenx_Follow::Instance->canShoot &&
                   Distance(ball->LocalPosition(), ball->Get<BehaviourBall_Brenx>().posZeroLocal) < 0.35f;
        };
        EXPECT_TRUE(PlayUntil(atRest, 10));
        const Vector2 from(Camera::Main()->WorldToScreen(game.GetBall()->Position()));
        const float angle = Radians(degrees);
        Drag(from, from + length * Vector2(std::sin(angle), std::cos(angle)), seconds);
        return PlayUntil([] { return Prefs::GetInt("HighScore") > 0; }, 4);
    }
};

TEST_F(HoopTowerFlick, MostFlicksNearAGoodOneGoIn) {
    // The automatic player flicks straight up, about 250 pixels in a quarter of a second.
    const float degrees[] = {-10, -5, 0, 5, 10};
    const std::pair<float, float> strokes[] = {{180, 0.25f}, {250, 0.25f}, {320, 0.25f}, {250, 0.15f}};
    int flicks = 0;
    std::vector<std::string> missed;
    for (const float angle : degrees) {
        for (const auto& [length, seconds] : strokes) {
            ++flicks;
            if (!GoesIn(angle, length, seconds))
                missed.push_back(fmt::format("{} degrees, {} px in {} s", angle, length, seconds));
        }
    }
    const int scored = flicks - static_cast<int>(missed.size());
    RecordProperty("went_in", fmt::format("{} of {}", scored, flicks));
    RecordProperty("missed", testing::PrintToString(missed));
    EXPECT_GE(scored * 4, flicks * 3) << testing::PrintToString(missed);
    EXPECT_TRUE(GoesIn(0, 260, 0.25f)) << "the straight flick itself";
}

}
}
