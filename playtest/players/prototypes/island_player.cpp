/*
 * Waits for the ball to come to rest, tries headings all round it and drags the opposite way to
 * the best one, again and again. A heading must first pass the edge and obstacle test; its score
 * is then the lowest that any star gives it, so smaller is better. A player set to lose skips the
 * search.
 */
#include "framework/launch/slingshot_player.h"

#include "engine/physics/physics.h"
#include "games/prototypes/common/star_token.h"
#include "games/prototypes/slingshot/scene/island_scene.h"
#include "playtest/auto_player.h"

namespace recess::prototypes {
namespace {

constexpr int kDirections = 90;
constexpr float kPullPixels = 220;
constexpr float kEdgeMargin = 0.7f;

/// Looks round for the safe shot that passes closest to a star. To lose, it shoots off the open end.
class IslandPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<SlingshotPlayer> ball = SlingshotPlayer::Instance;
        while (true) {
            co_await Seconds(0.3f);
            co_await Until([&] { return !ball->Moving(); });
            const Vector3 direction = WantsToLose() ? kBack : BestDirection(ball->Owner().Position());
            co_await m_Hand.Drag(Hand::ScreenCentre(),
                                 Hand::ScreenCentre() - Vector2(direction.x, direction.z) * kPullPixels, 0.3f);
        }
    }

    Vector3 BestDirection(Vector3 from) {
        // Stays the answer when no heading is safe, since an infinite miss is never less than the
        // infinite start.
        Vector3 best = kForward;
        float bestMiss = kInfinity;
        // Headings lie 360 / 90 = 4 degrees apart. The first of equal scores wins, so the random
        // start varies which one that is.
        const float firstYaw = m_Random.Float(0, 360);
        for (int i = 0; i < kDirections; ++i) {
            const Vector3 direction = FromEuler(0, firstYaw + 360.f * i / kDirections, 0) * kForward;
            const float miss = IsSafe(from, direction) ? NearestMiss(from, direction) : kInfinity;
            if (miss < bestMiss) std::tie(best, bestMiss) = std::pair(direction, miss);
        }
        return best;
    }

    static bool IsSafe(Vector3 from, Vector3 direction) {
        const Vector3 end = from + direction * kShotLength;
        return std::abs(end.x) < kIslandSize.x / 2 - kEdgeMargin && std::abs(end.z) < kIslandSize.y / 2 - kEdgeMargin &&
               !Physics::CastSphere({from + kUp * 0.1f, direction}, 0.5f, kShotLength, kAllLayers, Triggers::Ignore);
    }

    /// A shot that falls short of every star is judged by how well it lines up the next one.
    static float NearestMiss(Vector3 from, Vector3 direction) {
        constexpr float kSureHit = 0.7f;
        float nearest = kInfinity;
        for (const auto& star : FindAllInScene<StarToken>()) {
            const Vector3 toStar = ProjectOnPlane(star->Owner().Position() - from, kUp);
            const float miss = Distance(toStar, direction * Clamp(Dot(toStar, direction), 0, kShotLength));
            const float left = Distance(toStar, direction * kShotLength);
            // Adding 0.7 ranks a sure hit ahead of the rest: a miss of 0.3 scores 0.3, while a
            // star left 1.5 from the ideal distance scores 0.7 + 1.5 = 2.2.
            nearest = std::min(nearest, miss < kSureHit ? miss : kSureHit + std::abs(left - (kShotLength - 0.5f)));
        }
        return nearest;
    }
};

const PlayerFor<IslandPlayer> kPlayer{"slingshot"};

}
}
