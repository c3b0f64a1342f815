#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/shooters/fire/fire_game.h"
#include "playtest/auto_player.h"

namespace recess::fire {
namespace {

/// The speed of a drop as it leaves the cannon: one physics step of its push, on a body of mass 1.
constexpr float kLaunchStep = 0.02f;
constexpr float kDepth = 200;
constexpr float kPullFirst = 20;
constexpr float kSwing = 0.4f;
constexpr int kAimRefinements = 6;
constexpr float kSlideSeconds = 0.15f;

/// The aim, as the cannon takes it from a drag, that sends a drop from `from` into `to`.
Vector2 AimAt(Vector3 from, Vector3 to, float speed) {
    const Vector3 gravity = Physics::Gravity();
    float time = Length(to - from) / speed;
    Vector3 velocity{0};
    for (int i = 0; i < kAimRefinements; ++i) {
        velocity = (to - from - gravity * (0.5f * time * time)) / time;
        time *= Length(velocity) / speed;
    }
    return {velocity.x / velocity.z * kDepth, velocity.y / velocity.z * kDepth};
}

/// Holds the cannon and aims at one fire after another until the building is clear. To lose, it never shoots.
class FirePlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await WaitFrames(2);
        if (WantsToLose()) {
            // A press away from the cannon starts the clock, which then runs out twice.
            co_await m_Hand.Tap({540, 1500});
            co_return;
        }
        const Ref<GameManager_Sarvu> game = FindInScene<GameManager_Sarvu>();
        const Ref<ControlManager_Sarvu> control = FindInScene<ControlManager_Sarvu>();
        while (true) {
            co_await WaitFrames(1);
            if (FindButton("retry")) {
                co_await m_Hand.Press("retry");
                continue;
            }
            if (!control->canPlay || game->listFire.empty()) continue;
            // Holds the cannon for as long as the building burns, and slides from fire to fire.
            const Vector3 cannon = game->canon->Position();
            const Vector2 press = Vector2(Camera::Main()->WorldToScreen(cannon));
            const float speed = game->puissanceShoot * kLaunchStep / game->water->Get<Body>().Mass;
            m_Hand.Down(press);
            co_await WaitFrames(1);
            const Vector2 start = press + Vector2(kPullFirst, 0);
            m_Hand.MoveTo(start);
            co_await WaitFrames(1);
            while (control->canPlay && !game->listFire.empty()) {
                const Ref<Object> fire = game->listFire.front();
                const Vector2 aim = AimAt(cannon, fire->Position(), speed);
                co_await m_Hand.Slide(start - Vector2(aim.x / kSwing, std::max(0.f, aim.y)), kSlideSeconds);
                co_await Until([&] { return !fire || !control->canPlay; });
            }
            m_Hand.Up();
        }
    }

    Outcome Judge() const override {
        const auto over = FindInScene<HUDManager_Sarvu>()->getElement(UI_Types::GameOver);
        return over && over->IsActive() && over->Find<HUDElement>()->isDisplay() ? Outcome::Lost : Outcome::Playing;
    }
};

const PlayerFor<FirePlayer> kPlayer{"fire-fighter"};

}
}
