#include <cmath>
#include <numbers>

#include "engine/core/scene.h"
#include "framework/motion/tween_components.h"
#include "games/slicing_timing/chainsaw/chainsaw.h"
#include "games/slicing_timing/chainsaw/rising_post.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

// How much of the way the chainsaw's box reaches behind and ahead of it, and how wide it is, with a margin.
constexpr float kBehind = 0.6f, kAhead = 1.6f, kHalfWidth = 0.35f;
constexpr float kMargin = 0.35f;
/// A post this far up is still under the chainsaw; one this far up surely meets it.
constexpr float kLowEnough = 0.3f;
constexpr float kHighEnough = 0.7f;
constexpr float kStep = 1.f / 120;
constexpr float kFrame = 1.f / 60;
constexpr float kPostHalfWidth = 0.35f;
constexpr float kRollerRadius = 0.62f;
constexpr float kFullCharge = 1;
/// The latest charge at which it lets go for a hop of one island.
constexpr float kLatestShortCharge = 0.8f;
constexpr float kShortestCharge = 0.15f;
constexpr float kLongestWait = 6;
/// How late a person's gesture may come, which every decision allows for.
constexpr float kLateness = 0.15f;

/// A hop the chainsaw would make: from where to where, over how many real seconds, and how fast the posts' clocks run
/// meanwhile.
struct Hop {
    float From = 0, To = 0;
    float Seconds = 1;
    float PostSpeed = 1;
};

/// Where the middle of the chainsaw is, `seconds` into a hop.
float Along(const Hop& hop, float seconds) {
    const float share = std::clamp(seconds / std::max(hop.Seconds, 1e-3f), 0.f, 1.f);
    return hop.From + (hop.To - hop.From) * std::sin(share * std::numbers::pi_v<float> / 2);
}

/// Whether the hop might meet a post, or, when `surely`, whether it will, when it starts after `wait` seconds of the
/// posts' own clock.
bool MeetsAPost(const Hop& hop, float wait, bool surely) {
    const float margin = surely ? -0.2f : kMargin;
    const float raised = surely ? kHighEnough : kLowEnough;
    for (const Ref<RisingPost>& post : FindAllInScene<RisingPost>()) {
        const float z = post->Owner().Position().z;
        if (z < std::min(hop.From, hop.To) - 3 || z > std::max(hop.From, hop.To) + 3) continue;
        for (float t = 0; t <= hop.Seconds; t += kStep) {
            const float at = Along(hop, t);
            const bool over = at + kAhead + margin >= z - kPostHalfWidth && at - kBehind - margin <= z + kPostHalfWidth;
            if (over && post->RaisedAt(post->Clock() + wait + hop.PostSpeed * t) > raised) return true;
        }
    }
    return false;
}

/// Whether a hop that begins some time in the next `spread` seconds is safe throughout, or, to lose, sure to hit.
bool Due(const Hop& hop, float spread, float clockSpeed, bool toLose) {
    for (float wait = kFrame; wait <= spread + 2 * kFrame; wait += kFrame) {
        if (MeetsAPost(hop, wait * clockSpeed, toLose) != toLose) return false;
    }
    return true;
}

/// Whether a post stands in the way of the hop.
bool HasAPost(const Hop& hop) {
    return std::ranges::any_of(FindAllInScene<RisingPost>(), [&](const Ref<RisingPost>& post) {
        const float z = post->Owner().Position().z;
        return z > std::min(hop.From, hop.To) && z < std::max(hop.From, hop.To) + kAhead;
    });
}

float IslandZ(const PlayerChainSawController& saw, int id) {
    return saw.allIslands[static_cast<std::size_t>(std::min(id, saw.LastIsland()))]->Position().z;
}

/// Whether holding on for `horizon` seconds might run the chainsaw into a steel roller, or, when `surely`, will.
bool RunsIntoARoller(const PlayerChainSawController& saw, float horizon, bool surely) {
    const float margin = surely ? -0.2f : kMargin;
    const float late = surely ? 0 : kLateness;
    const float z = saw.Owner().Position().z;
    for (const Ref<TweenMove>& move : FindAllInScene<TweenMove>()) {
        const Object& roller = move->Owner();
        if (!roller.HasTag("GameOver") || move->AnimationDuration <= 0) continue;
        const float speed = move->movementDirectionX / move->AnimationDuration;
        const Vector3 at = roller.Position();
        for (float t = 0; t <= horizon; t += kStep) {
            const float x = at.x + speed * t;
            const float ahead = z + saw.moveSpeed * std::max(0.f, t - late);
            const bool across = std::abs(x) < kHalfWidth + kRollerRadius + margin;
            const bool along =
                ahead + kAhead + margin >= at.z - kRollerRadius && ahead - kBehind - margin <= at.z + kRollerRadius;
            if (across && along) return true;
        }
    }
    return false;
}

/// Whether the chainsaw stands where rollers cross.
bool OnACrossing(const PlayerChainSawController& saw) {
    const float z = saw.Owner().Position().z;
    for (const Ref<Object>& point : MovingEnemySpawner::Instance->spawnerEnemy) {
        const float lane = point->Position().z;
        if (z + kAhead + 2 * kMargin >= lane - kRollerRadius && z - kBehind - 2 * kMargin <= lane + kRollerRadius) {
            return true;
        }
    }
    return false;
}

/// Hops or drives the chainsaw past the steel with a human's timing: it taps, lets go or goes on only when the whole
/// spread of its lateness is safe. To lose, it waits for the steel and goes into it.
class ChainsawPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerChainSawController> saw = FindInScene<PlayerChainSawController>();
        co_await Until([&] { return saw->IsEnabled() && !saw->isMoving; });
        if (saw->IsCharging()) {
            co_await Charge(saw);
        } else if (saw->IsTapping()) {
            co_await TapAlong(saw);
        } else {
            co_await Drive(saw);
        }
    }

    Outcome Judge() const override {
        const Ref<PlayerChainSawController> saw = FindInScene<PlayerChainSawController>();
        if (!saw || !saw->isDead) return AutoPlayer::Judge();
        return saw->moveSpeed == 0 ? Outcome::Won : Outcome::Lost;
    }

    Sequence TapAlong(Ref<PlayerChainSawController> saw) {
        while (!saw->isDead) {
            co_await WaitFrames(1);
            if (saw->isMoving || saw->pressed || saw->currentIslandID >= saw->LastIsland()) continue;
            const float from = IslandZ(*saw, saw->currentIslandID);
            const float to = IslandZ(*saw, saw->currentIslandID + 1);
            const Hop hop{from, to, 0.05f * (to - from)};
            if (!Due(hop, kLateness, 1, WantsToLose() && HasAPost(hop))) continue;
            co_await m_Hand.Tap();
        }
    }

    Sequence Charge(Ref<PlayerChainSawController> saw) {
        while (!saw->isDead) {
            co_await WaitFrames(1);
            if (saw->isMoving || saw->pressed) continue;
            co_await m_Hand.Hesitate();
            m_Hand.Down();
            co_await Until([&] { return saw->pressed || saw->isDead; });
            const float start = Time::Unscaled();
            while (!saw->isDead && m_Hand.IsDown()) {
                co_await WaitFrames(1);
                const float charge = saw->chargingChainsaw;
                const int at = saw->currentIslandID;
                const bool gaveUp = Time::Unscaled() - start > kLongestWait;
                bool release = gaveUp;
                if (charge >= kShortestCharge && charge < kLatestShortCharge - kLateness) {
                    const float later = charge + kLateness / 2;
                    const Hop one{IslandZ(*saw, at), IslandZ(*saw, at + 1), 2 - later, 0.6f};
                    release = release || Due(one, kLateness, 1, WantsToLose() && HasAPost(one));
                } else if (charge >= kFullCharge) {
                    const Hop two{IslandZ(*saw, at), IslandZ(*saw, at + 2), 1, 0.6f};
                    release = release || Due(two, kLateness, Time::Scale(), WantsToLose() && HasAPost(two));
                }
                if (!release) continue;
                co_await m_Hand.Hesitate();
                m_Hand.Up();
            }
        }
    }

    Sequence Drive(Ref<PlayerChainSawController> saw) {
        constexpr float kHorizon = 2.5f;
        while (!saw->isDead) {
            const bool danger = RunsIntoARoller(*saw, kHorizon, WantsToLose());
            const bool go = WantsToLose() ? danger || FarFromTheSteel(*saw) : !danger || OnACrossing(*saw);
            if (go != m_Hand.IsDown()) {
                co_await m_Hand.Hesitate();
                if (go) {
                    m_Hand.Down();
                } else {
                    m_Hand.Up();
                }
            }
            co_await WaitFrames(1);
        }
    }

    /// Whether the next crossing of steel rollers is still some way ahead, or behind it for good.
    static bool FarFromTheSteel(const PlayerChainSawController& saw) {
        constexpr float kWaitingRoom = 2;
        const float z = saw.Owner().Position().z;
        const auto& points = MovingEnemySpawner::Instance->spawnerEnemy;
        for (std::size_t i = 1; i < points.size(); i += 2) {
            const float lane = points[i]->Position().z;
            if (lane > z - kBehind) return lane - z > kAhead + kRollerRadius + kWaitingRoom;
        }
        return true;
    }
};

const PlayerFor<ChainsawPlayer> kPlayer{"chainsaw-hold", "chainsaw-tap", "chainsaw-charge"};

}
}
