#include "engine/render/projector.h"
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

/// Meteors, falling or landed, and props near the car, on its root's ground plane: x to the right of the screen,
/// z up the screen. A falling meteor counts where it will land.
std::vector<Vector2> Hazards(const Object& root) {
    std::vector<Vector2> places;
    const auto add = [&](Vector3 world) {
        // Whatever lies round the far side of the planet is no danger yet.
        if (Distance(world, root.Position()) > kSightRadius) return;
        const Vector3 local = root.PointToLocal(world);
        places.emplace_back(local.x, local.z);
    };
    for (const auto& meteor : FindAllInScene<MeteorBehavior>()) {
        const bool marked = meteor->proj && meteor->proj->IsEnabled() && meteor->proj->Spot();
        add(marked ? meteor->proj->Spot()->Point : meteor->Owner().Position());
    }
    for (const auto& prop : FindAllByTag("Prop")) add(prop->Position());
    return places;
}

/// The heading, in radians clockwise from the root's +z, whose path stays furthest from every hazard.
float SafestHeading(const Object& root, float speed, float current) {
    const auto hazards = Hazards(root);
    float best = current, bestScore = -1e9f;
    for (int i = 0; i < kHeadings; ++i) {
        const float heading = 2 * kPi * static_cast<float>(i) / kHeadings;
        const Vector2 way{std::sin(heading), std::cos(heading)};
        float nearest = 1e9f;
        for (float t = 0.2f; t <= kLookAhead; t += 0.2f) {
            const Vector2 point = way * (speed * t);
            for (const Vector2& hazard : hazards) nearest = std::min(nearest, Distance(point, hazard));
        }
        // Any clear way beats one that is blocked, and a small turn beats a large one.
        const float room = nearest < kClearance ? nearest - 100 : std::min(nearest, 2 * kClearance);
        const float score = room - kTurnCost * std::abs(std::remainder(heading - current, 2 * kPi));
        if (score > bestScore) {
            bestScore = score;
            best = heading;
        }
    }
    return best;
}

/// The way to the closest meteor that lies on the ground near the car, or straight on.
float NearestMeteor(const Object& root, float current) {
    float best = current, nearest = kSightRadius;
    for (const auto& meteor : FindAllInScene<MeteorBehavior>()) {
        const Vector3 local = root.PointToLocal(meteor->Owner().Position());
        const float distance = Length(Vector2(local.x, local.z));
        if (std::abs(local.y) > 4 || distance > nearest) continue;
        nearest = distance;
        best = std::atan2(local.x, local.z);
    }
    return best;
}

/// Presses play, then keeps a finger on the joystick and points it where the path ahead stays clear. To lose, it
/// heads for the nearest meteor on the ground.
class MeteorPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerCarBehavior> car = FindInScene<PlayerCarBehavior>();
        // A drag is measured from where it starts, so it starts with a nudge and the thumb then circles that point.
        const Vector2 centre = Hand::ScreenCentre() - Vector2(0, 300);
        m_Hand.Down(centre);
        co_await NextFrame();
        const Vector2 anchor = centre + Vector2(0, kNudge);
        m_Hand.MoveTo(anchor);
        co_await NextFrame();
        float heading = 0;
        while (car && !car->isDead) {
            const Object& root = car->Owner();
            heading = WantsToLose() ? NearestMeteor(root, heading) : SafestHeading(root, car->currentSpeed, heading);
            m_Hand.MoveTo(anchor + Vector2(std::sin(heading), std::cos(heading)) * kThumb);
            co_await UnscaledSeconds(kSecondsBetweenLooks);
        }
    }
};

/// Steers the drifting car by sliding the finger to the side it should turn to, as far as the drift it needs.
class MeteorDriftPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<DriftSteerControl_Osvin> car = FindInScene<DriftSteerControl_Osvin>();
        const Vector2 anchor = Hand::ScreenCentre() - Vector2(0, 300);
        m_Hand.Down(anchor - Vector2(kNudge, 0));
        co_await NextFrame();
        m_Hand.MoveTo(anchor);
        co_await NextFrame();
        int frame = 0;
        while (car && !car->isDead) {
            const Object& root = car->Owner();
            // The car goes the way its model faces, turned by the drift from the root's +z.
            const float going = Radians(-car->currentRotation);
            const float wanted =
                WantsToLose() ? NearestMeteor(root, going) : SafestHeading(root, car->ForwardForce, going);
            const float turn = Degrees(std::remainder(wanted - going, 2 * kPi));
            const float drift = std::clamp(-turn, -car->MaxDriftAngle, car->MaxDriftAngle);
            // Each drag step adds a share of the finger's distance from the drag's start to the drift.
            const float share = car->MobileJoystickMultiplier * car->Sensitivity;
            const float offset = -(drift - car->targetRotation) / share;
            m_Hand.MoveTo(anchor + Vector2(offset, (++frame % 2) * 2.f));
            co_await NextFrame();
        }
    }
};

const PlayerFor<MeteorPlayer> kPlayer{"meteor"};
const PlayerFor<MeteorDriftPlayer> kDriftPlayer{"meteor-drift"};

}
}
