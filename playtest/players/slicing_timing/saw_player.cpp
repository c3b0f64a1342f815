/*
 * Steers by sliding a held finger: every second frame the loop picks an x from the obstacles in
 * view, projects it to the screen and moves the finger there. Nothing is remembered between picks,
 * and an empty answer means keeping the present x.
 */
#include <optional>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/slicing_timing/saw_runner/saw.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

constexpr float kLookAhead = 14;
constexpr float kClearance = 2.2f;

/// The x to steer for: the nearest crate ahead that no killer guards, or, to lose, the nearest killer.
std::optional<float> Aim(const PlayerSawController& saw, bool toLose) {
    const Vector3 at = saw.Owner().Position();
    std::vector<Vector3> killers, crates;
    for (const Ref<ObstacleBehavior>& obstacle : FindAllInScene<ObstacleBehavior>()) {
        const Vector3 p = obstacle->Owner().Position();
        if (p.z < at.z - 0.5f || p.z > at.z + kLookAhead) continue;
        (obstacle->Owner().HasTag("GameOver") ? killers : crates).push_back(p);
    }
    const auto nearest = [&](const std::vector<Vector3>& among, auto allowed) -> std::optional<float> {
        std::optional<Vector3> best;
        for (const Vector3& p : among) {
            if (allowed(p) && (!best || p.z < best->z)) best = p;
        }
        if (!best) return std::nullopt;
        return best->x;
    };
    if (toLose) return nearest(killers, [](Vector3) { return true; });
    // Tests against every killer in the window, whatever its z. With one at x 0, a crate at 2 is
    // refused and one at 2.5 is allowed.
    const auto safe = [&](float x) {
        return std::ranges::none_of(killers, [&](Vector3 k) { return std::abs(k.x - x) < kClearance; });
    };
    if (const auto crate = nearest(crates, [&](Vector3 p) { return safe(p.x); })) return crate;
    if (safe(at.x)) return std::nullopt;
    // The first free lane wins, not the closest: with a killer at 0 and the saw at 1, it goes to
    // -2.5.
    for (const float x : {-2.5f, 2.5f, 0.f}) {
        if (safe(x)) return x;
    }
    return std::nullopt;
}

/// Keeps a finger down and slides it to steer the saw into crates and round the steel. To lose, it steers into the
/// steel.
class SawPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<PlayerSawController> saw = FindInScene<PlayerSawController>();
        m_Hand.Down(Hand::ScreenCentre());
        while (!saw->isDead) {
            co_await WaitFrames(2);
            const std::optional<float> x = Aim(*saw, WantsToLose());
            const Vector3 at = saw->Owner().Position();
            // Taken at the saw's own z, because under a perspective camera the same x lands
            // elsewhere on the screen at another depth.
            const Vector3 goal{x.value_or(at.x), 0, at.z};
            const Vector2 screen = Vector2(Camera::Main()->WorldToScreen(goal));
            m_Hand.MoveTo({screen.x, Hand::ScreenCentre().y});
        }
    }

    Outcome Judge() const override {
        const Ref<PlayerSawController> saw = FindInScene<PlayerSawController>();
        // A dead saw is a loss before the general verdict is asked; with no saw found, that
        // verdict decides.
        return saw && saw->isDead ? Outcome::Lost : AutoPlayer::Judge();
    }
};

const PlayerFor<SawPlayer> kPlayer{"saw-runner"};

}
}
