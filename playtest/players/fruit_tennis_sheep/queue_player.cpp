#include "games/fruit_tennis_sheep/blender/queue.h"
#include "playtest/auto_player.h"

namespace recess::blender {
namespace {

constexpr float kSwipeSeconds = 0.2f;
constexpr float kSwipeLength = 500;

/// Swipes the front fruit into the blender each time the row has moved up, until the clock runs out; to lose
/// sooner, it swipes once and waits.
class QueuePlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<GameManager_Grusk> manager = GameManager_Grusk::Instance();
        while (true) {
            co_await WaitFrames(FramesIn(m_Random.Float(0.2f, 0.5f)));
            if (!manager->currentThrow) continue;
            const Vector2 from(Hand::ScreenCentre().x + m_Random.Float(-150, 150), 700);
            co_await m_Hand.Drag(from, from + Vector2(0, kSwipeLength), kSwipeSeconds);
            if (WantsToLose()) break;
        }
    }
};

const PlayerFor<QueuePlayer> kPlayer{"fruit-queue"};

}
}
