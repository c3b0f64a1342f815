/*
 * Plays in rounds of look, drag and wait. Ball and links are looked up afresh each round, so a
 * shot never aims by references kept from the round before.
 */
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/slicing_timing/rope_shot/rope_shot.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// Presses the ball, pulls down away from a hanging link, lets go, and waits for the ball to come home.
class RopeShotPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            const auto ball = FindByTag("Projectile");
            const auto links = FindAllInScene<BehaviourRope_Hulpa>();
            if (!ball || links.empty()) {
                co_await WaitFrames(30);
                continue;
            }
            // The check for an empty list above keeps this range valid, as its upper end would
            // otherwise be -1.
            const Vector3 aim = links[m_Random.Int(0, static_cast<int>(links.size()) - 1)]->Owner().Position();
            const Vector2 from = Vector2(Camera::Main()->WorldToScreen(ball->Position()));
            const Vector2 towards = Vector2(Camera::Main()->WorldToScreen(aim)) - from;
            // Dividing by the length leaves only the direction, so the pull is 120 to 220 long
            // however far the link is: towards (0, -300) with a draw of 150 gives (0, 150).
            const Vector2 pull = -towards / Length(towards) * m_Random.Float(120, 220);
            const Vector2 miss{m_Random.Float(-12, 12), m_Random.Float(-12, 12)};
            co_await m_Hand.Drag(from, from + pull + miss, m_Random.Float(0.3f, 0.6f));
            co_await WaitFrames(m_Random.Int(40, 90));
            while (!ControllerManager_Hulpa::Instance()->CanDrag) co_await WaitFrames(10);
        }
    }
};

const PlayerFor<RopeShotPlayer> kRopeShotPlayer{"rope-cut-shot"};

}
}
