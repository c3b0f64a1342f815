#include "engine/core/scene.h"
#include "games/slicing_timing/chest_lock/chest.h"
#include "games/slicing_timing/chest_lock/chest_game.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// How soon before the pointer meets a zone it taps, in degrees of the pointer's turn against the lock.
constexpr float kLead = 4;
/// To lose, it taps with the pointer this far from every zone.
constexpr float kWide = 45;

/// The least angle between the pointer and a zone that it could hit, and how far the pointer has yet to turn
/// to meet the nearest one.
struct Aim {
    float Nearest = 180;
    float Ahead = 360;
};

Aim Measure(const BehaviourChest_Lurvi& chest) {
    const BehaviourEnemy_Lurvi& lock = *chest.CurrentLock();
    const float speed = GameManager_Lurvi::Instance()->CurrentRotationSpeed() * static_cast<float>(chest.sensRotation) -
                        (lock.movingEnemy ? lock.currentSpeedRot * static_cast<float>(lock.SpinDirection()) : 0);
    const Vector3 pointer = chest.player->Forward();
    Aim aim;
    for (const Ref<Behaviour_TapZoneEnemy_Lurvi>& zone : lock.listTapZone) {
        if (!zone->clickable) continue;
        const float turn = SignedAngle(pointer, zone->Owner().Forward(), kUp);
        aim.Nearest = std::min(aim.Nearest, std::abs(turn));
        const float ahead = speed >= 0 ? turn : -turn;
        aim.Ahead = std::min(aim.Ahead, ahead < -1 ? ahead + 360 : ahead);
    }
    return aim;
}

/// Taps as the pointer comes up to a zone, or, to lose, when it is far from all of them.
class ChestPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            co_await WaitFrames(1);
            const GameManager_Lurvi& game = *GameManager_Lurvi::Instance();
            if (!ControlManager_Lurvi::Instance()->inGame) continue;
            if (!game.gameOn) {
                co_await m_Hand.Tap();
                continue;
            }
            const Ref<BehaviourChest_Lurvi> chest = game.CurrentChest();
            if (!chest || chest->Opened()) continue;
            if (!chest->StartChest) {
                co_await m_Hand.Tap();
                continue;
            }
            const Aim aim = Measure(*chest);
            const bool due = WantsToLose() ? aim.Nearest > kWide : aim.Ahead >= 0 && aim.Ahead < kLead;
            if (!due) continue;
            co_await m_Hand.Hesitate();
            co_await m_Hand.Tap();
            co_await WaitFrames(3);
        }
    }
};

const PlayerFor<ChestPlayer> kPlayer{"chest-lock"};

}
}
