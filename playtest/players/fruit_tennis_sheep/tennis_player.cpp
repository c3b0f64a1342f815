#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "games/fruit_tennis_sheep/tennis/characters.h"
#include "games/fruit_tennis_sheep/tennis/panels.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"
#include "playtest/auto_player.h"

namespace recess::tennis {
namespace {

/// The game slides the player by this much for each pixel of drag.
constexpr float kUnitsPerPixel = 0.015f;
/// The thumb moves at most this far in a frame.
constexpr float kThumbPixelsPerFrame = 40;
/// Near enough to the ball's line to stop sliding.
constexpr float kSettled = 0.08f;
/// Where the thumb takes hold again when it comes near the side of the screen.
constexpr float kThumbMargin = 120;
/// How far from the ball's line a player who means to lose stands.
constexpr float kDodge = 2.6f;
/// How far off the ball's line a person aims, at most.
constexpr float kAimError = 0.3f;

/// Serves, then slides under the line of each ball that comes its way; to lose, it slides out of that line.
class TennisPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<GameManager_T> manager = FindInScene<GameManager_T>();
        const Ref<Player_T> player = FindInScene<Player_T>();
        co_await LeaveResult();
        m_InRally = true;
        co_await WaitFrames(FramesIn(m_Random.Float(0.3f, 0.8f)));
        co_await m_Hand.Tap(Vector2(Hand::ScreenCentre().x, 700));
        float aimError = 0;
        bool coming = false;
        m_Hand.Down(Vector2(Hand::ScreenCentre().x, 600));
        while (true) {
            co_await WaitFrames(1);
            if (!manager->gameOn || !manager->currentBall) continue;
            const Vector3 ball = manager->currentBall->Owner().Position();
            const Vector3 velocity = manager->currentBall->Velocity();
            const Vector3 own = player->Owner().Position();
            const bool nowComing = velocity.z < -1;
            if (nowComing && !coming) {
                // A person sees the return a moment late, and judges its line only roughly.
                co_await m_Hand.Hesitate();
                aimError = m_Random.Float(-kAimError, kAimError);
            }
            coming = nowComing;
            if (!coming) continue;
            float target = ball.x + velocity.x * (own.z - ball.z) / velocity.z + aimError;
            if (WantsToLose()) target += target > 0 ? -kDodge : kDodge;
            target = Clamp(target, manager->sizeXMap.x, manager->sizeXMap.y);
            const float gap = target - own.x;
            if (std::abs(gap) < kSettled) continue;
            const float pixels = Clamp(gap / kUnitsPerPixel, -kThumbPixelsPerFrame, kThumbPixelsPerFrame);
            Vector2 thumb = m_Hand.Position();
            if (thumb.x + pixels < kThumbMargin || thumb.x + pixels > Hand::ScreenCentre().x * 2 - kThumbMargin) {
                m_Hand.Up();
                co_await WaitFrames(1);
                thumb = Vector2(Hand::ScreenCentre().x, 600);
                m_Hand.Down(thumb);
                co_await WaitFrames(1);
            }
            m_Hand.MoveTo(thumb + Vector2(pixels, 0));
        }
    }

    /// The panel of the last level does not tell how this one ends.
    Outcome Judge() const override { return m_InRally ? AutoPlayer::Judge() : Outcome::Playing; }

    /// A result panel left from the last level takes a tap once its prompt shows.
    Sequence LeaveResult() {
        while (!IsPanelShown("TITLE_SCREEN")) {
            co_await WaitFrames(FramesIn(0.3f));
            if (IsPanelShown("LEVEL_SUCCESS") || IsPanelShown("GAME_OVER")) co_await m_Hand.Tap();
        }
    }

    bool m_InRally = false;
};

const PlayerFor<TennisPlayer> kPlayer{"tennis-duel"};

}
}
