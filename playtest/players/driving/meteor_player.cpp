#include "games/driving/meteor/meteors.h"
#include "games/driving/meteor/planet_car.h"
#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

constexpr int kHeadings = 16;
constexpr float kLookAhead = 1.6f;
constexpr float kThumb = 160;
constexpr float kNudge = 40;
constexpr float kSecondsBetweenLooks = 0.1f;
/// A meteor or a prop closer than this to the car's path is in the way.
constexpr float kClearance = 6;
constexpr float kSightRadius = 40;
constexpr float kTurnCost = 0.3f;

/// Presses play, then keeps a finger on the joystick and points it where the path ahead stays furthest from
/// meteors, falling or landed, and props. To lose, it heads for the nearest meteor on the ground.
class MeteorPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerCarBehavior> car = FindInScene<PlayerCarBehavior>();
        const Vector2 centre = Hand::ScreenCentre() - Vector2(0, 300);
        // A drag is measured from where it starts, so it starts with a nudge and the thumb then circles that point.
        m_Hand.Down(centre);
        co_await NextFrame();
        const Vector2 anchor = centre + Vector2(0, kNudge);
        m_Hand.MoveTo(anchor);
        co_await NextFrame();
        float heading = 0;
        while (car && !car->isDead) {
            heading = WantsToLose() ? NearestMeteor(*car, heading) : SafestHeading(*car, heading);
            m_Hand.MoveTo(anchor + Vector2(std::sin(heading), std::cos(heading)) * kThumb);
            co_await UnscaledSeconds(kSecondsBetweenLooks);
        }
    }

    /// The car's local ground plane: x to the right of the screen, z up the screen.
    static std::vector<Vector2> Hazards(const PlayerCarBehavior& car) {
        std::vector<Vector2> places;
        const auto add = [&](Vector3 world) {
            // Whatever lies round the far side of the planet is no danger yet.
            if (Distance(world, car.Owner().Position()) > kSightRadius) return;
            const Vector3 local = car.Owner().PointToLocal(world);
            places.emplace_back(local.x, local.z);
        };
        for (const auto& meteor : FindAllInScene<MeteorBehavior>())
            add(meteor->proj ? meteor->proj->Position() : meteor->Owner().Position());
        for (const auto& prop : FindAllByTag("Prop")) add(prop->Position());
        return places;
    }

    /// The way to the closest meteor that lies on the ground near the car, or straight on.
    static float NearestMeteor(const PlayerCarBehavior& car, float current) {
        float best = current, nearest = kSightRadius;
        for (const auto& meteor : FindAllInScene<MeteorBehavior>()) {
            const Vector3 local = car.Owner().PointToLocal(meteor->Owner().Position());
            const float distance = Length(Vector2(local.x, local.z));
            if (std::abs(local.y) > 4 || distance > nearest) continue;
            nearest = distance;
            best = std::atan2(local.x, local.z);
        }
        return best;
    }

    float SafestHeading(const PlayerCarBehavior& car, float current) {
        const auto hazards = Hazards(car);
        float best = current, bestScore = -1e9f;
        for (int i = 0; i < kHeadings; ++i) {
            const float heading = 2 * kPi * static_cast<float>(i) / kHeadings;
            const Vector2 way{std::sin(heading), std::cos(heading)};
            float nearest = 1e9f;
            for (float t = 0.2f; t <= kLookAhead; t += 0.2f) {
                const Vector2 point = way * (car.currentSpeed * t);
                for (const Vector2& hazard : hazards) nearest = std::min(nearest, Distance(point, hazard));
            }
            const float turn = std::abs(std::remainder(heading - current, 2 * kPi));
            // Any clear way beats one that is blocked, and a small turn beats a large one.
            const float room = nearest < kClearance ? nearest - 100 : std::min(nearest, 2 * kClearance);
            const float score = room - kTurnCost * turn;
            if (score > bestScore) {
                bestScore = score;
                best = heading;
            }
        }
        return best;
    }
};

const PlayerFor<MeteorPlayer> kPlayer{"meteor"};

}
}
