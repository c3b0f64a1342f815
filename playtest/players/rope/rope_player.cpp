#include "games/rope/game_manager.h"
#include "games/rope/player.h"
#include "games/rope/rope.h"
#include "games/rope/tutorial.h"
#include "playtest/auto_player.h"

namespace recess::rope {
namespace {

/// How long before the rope reaches the feet the finger goes down: late enough to be perfect, early enough to
/// leave room for a late finger.
constexpr float kLeadSeconds = 0.23f;
/// A held jump lifts for a quarter of a second and flips after a fifth.
constexpr float kHoldSeconds = 0.35f;

/// Watches the rope and jumps just before it sweeps under the feet; in the tutorial, a tap and then a held jump.
/// To lose, it stands still.
class RopePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<GameManager_Rinza> manager = GameManager_Rinza::Instance;
        while (!WantsToLose()) {
            co_await Until([&] { return ShouldJump(*manager); });
            if (WantsABackflip()) {
                co_await m_Hand.Hold(Hand::ScreenCentre(), kHoldSeconds);
            } else {
                co_await m_Hand.Tap();
            }
            co_await Until([&] { return !manager->Player() || !manager->Player()->IsGrounded(); });
        }
    }

    static bool WantsABackflip() {
        const Ref<TutorialLevel_Rinza> tutorial = TutorialLevel_Rinza::Instance;
        return tutorial && tutorial->ActionToPerform() == PlayerAction::Backflip;
    }

    static bool ShouldJump(const GameManager_Rinza& manager) {
        const Ref<Player_Rinza> player = manager.Player();
        if (!manager.IsPlaying() || !player || !player->IsGrounded() || player->IsDead()) return false;
        if (manager.CurrentTime() <= Gate::kJump) return false;
        const Ref<PivotRotator> rope = manager._pivotRotator;
        if (!rope || rope->hasStoped) return false;
        return SecondsToFeet(*rope, manager.CurrentTime()) <= kLeadSeconds;
    }

    /// When the rope will next be at its lowest, from its turn since its resting pose.
    static float SecondsToFeet(const PivotRotator& rope, float clock) {
        const Quaternion turn = glm::inverse(FromEuler(PivotRotator::kRestingEuler)) * rope.Owner().Rotation();
        const float past = ToEuler(turn).z;
        const float ahead = rope._invert ? past : 360 - past;
        // Until the rope starts it stands still, and then it starts at its own speed.
        const float waiting = std::max(Gate::kRopeTurns - clock, 0.f);
        const float speed = std::max(rope.RotationSpeed(), 1.f);
        return waiting + ahead / speed;
    }
};

const PlayerFor<RopePlayer> kPlayer{"rope", "rope-levels", "rope-endless"};

}
}
