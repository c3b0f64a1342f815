#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "playtest/auto_player.h"

namespace recess::blender {
namespace {

/// A person taps a fruit once it has slowed near the top of its flight.
constexpr float kSlowEnough = 2.5f;
/// How near a bomb may be to where the finger lands, in screen pixels, for a player who means to win.
constexpr float kBombClearance = 150;
/// Where a fruit must be on the screen to be worth a tap.
constexpr float kLowestTap = 500;

struct Target {
    Ref<BehaviourFruit_Grusk> Thrown;
    Vector2 Screen;
};

/// Taps each fruit near the top of its flight, away from any bomb; to lose, it waits for a bomb and taps that.
class BlenderPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<Camera> camera = Camera::Main();
        while (!IsPanelShown("GAMEPLAY")) {
            co_await WaitFrames(FramesIn(m_Random.Float(0.3f, 0.8f)));
            co_await m_Hand.Tap(Vector2(Hand::ScreenCentre().x, 900));
        }
        while (true) {
            co_await WaitFrames(2);
            const std::vector<Target> targets = Visible(*camera);
            const auto choice = Choose(targets);
            if (!choice) continue;
            // A person takes a moment to see it, and the fruit moves on meanwhile.
            co_await m_Hand.Hesitate();
            if (!choice->Thrown) continue;
            const Vector3 now = camera->WorldToScreen(choice->Thrown->Owner().Position());
            if (!WantsToLose() && NearBomb(Visible(*camera), Vector2(now))) continue;
            co_await m_Hand.Tap(Vector2(now));
        }
    }

    static std::vector<Target> Visible(const Camera& camera) {
        std::vector<Target> targets;
        for (const auto& thrown : FindAllInScene<BehaviourFruit_Grusk>()) {
            if (!thrown || thrown->Travelling() || thrown->Owner().GetLayer() != FruitThrowLayer()) continue;
            const Vector3 screen = camera.WorldToScreen(thrown->Owner().Position());
            if (screen.z <= 0 || screen.y < kLowestTap || screen.y > 1750 || screen.x < 60 || screen.x > 1020) continue;
            targets.push_back({thrown, Vector2(screen)});
        }
        return targets;
    }

    static bool NearBomb(const std::vector<Target>& targets, Vector2 point) {
        return std::ranges::any_of(targets, [&](const Target& target) {
            return target.Thrown->isBombe && Distance(target.Screen, point) < kBombClearance;
        });
    }

    std::optional<Target> Choose(const std::vector<Target>& targets) const {
        for (const Target& target : targets) {
            const Ref<Body> body = target.Thrown->Owner().Find<Body>();
            if (target.Thrown->isBombe != WantsToLose() || !body) continue;
            if (std::abs(body->Velocity().y) > kSlowEnough) continue;
            if (!WantsToLose() && NearBomb(targets, target.Screen)) continue;
            return target;
        }
        return std::nullopt;
    }
};

const PlayerFor<BlenderPlayer> kPlayer{"fruit-blender"};

}
}
