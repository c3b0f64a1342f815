#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"
#include "games/basketball/cut_and_dunk/screens.h"
#include "games/shared/cables/cable_joint.h"
#include "playtest/auto_player.h"

namespace recess::basketball {
namespace {

constexpr float kBallRadius = 0.5f;
constexpr float kStep = 0.01f;
constexpr float kLookAhead = 4;
/// The ball is cut loose this long after the player decides: the press, then the move across the rope.
constexpr float kReaction = 2 / 60.f;
constexpr float kSwipeHalfLength = 0.9f;
/// How far from the middle of the hoop the ball may pass and still drop in cleanly, as a share of the rim's room.
constexpr float kCleanShare = 0.75f;
constexpr float kRimRoom = 0.835f - kBallRadius;
/// A level that gives no chance within this long is played by cutting whatever holds the ball.
constexpr float kPatience = 12;

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

/// A box that the ball may strike, as the physics sees it.
struct Obstacle {
    Matrix ToLocal;
    Matrix ToWorld;
    Vector3 HalfSize;
    /// The speed that a pad sends the ball off with, or 0 for a plain wall.
    float PadSpeed = 0;
    /// The piece that carries it to and fro, if any.
    const struct MoverTrack* Track = nullptr;
};

/// A body that swings on a chain, as a pendulum.
struct Swinger {
    Vector2 Anchor;
    float Reach;
    float Radius;
    Vector2 Position;
    Vector2 Velocity;

    void Advance(Vector2 gravity, float step) {
        Velocity += gravity * step;
        Position += Velocity * step;
        const Vector2 out = Position - Anchor;
        if (Length(out) <= Reach) return;
        const Vector2 radial = Unit(out);
        Position = Anchor + radial * Reach;
        Velocity -= radial * std::max(0.f, Dot(Velocity, radial));
    }
};

/// Where a moving piece will be: its tween starts from where it was first seen, when it was first seen moving.
struct MoverTrack {
    Ref<MovingObject> Mover;
    Vector3 Rest{0};
    double Started = -1;

    Vector3 LocalAt(double moment) const {
        if (Started < 0 || Mover->MovementOffset == Vector2(0)) return Mover->Owner().LocalPosition();
        const Vector3 offset(Mover->MovementOffset, 0);
        const float leg = std::max(Mover->MovementDuration, 0.01f);
        const float pause = std::max(Mover->PauseBetweenLoops, 0.f);
        auto time = static_cast<float>(moment - Started);
        float share = 0;
        bool outward = true;
        if (time < leg) {
            share = time / leg;
        } else {
            time -= leg;
            const float cycle = pause + leg;
            const int legs = static_cast<int>(time / cycle);
            outward = legs % 2 == 1;
            share = Clamp01((time - legs * cycle - pause) / leg);
        }
        const float eased = Eased(Mover->MovementEase, share);
        return Rest + offset * (outward ? eased : 1 - eased);
    }
};

/// Swipes across the ropes that hold the ball, the last of them when the ball's path leads into the hoop. The path is
/// worked out from gravity, the pads and the walls. To lose, it lets the ball go where the path misses.
class CutPlayer : public AutoPlayer {
    /// A lost level shows no panel: it is played again at once. So a loss is a try more than when play began.
    Outcome Judge() const override {
        if (IsPanelShown("LEVEL_SUCCESS")) return Outcome::Won;
        if (!LemraManager::Instance) return Outcome::Playing;
        const int tries = LemraManager::Instance->CurrentTries();
        if (!m_TriesBefore) m_TriesBefore = tries;
        return tries > *m_TriesBefore ? Outcome::Lost : Outcome::Playing;
    }

    Sequence Play() override {
        co_await PassConsent();
        while (true) {
            if (FindButton("next")) {
                co_await m_Hand.Press("next");
                continue;
            }
            const Ref<Object> level = PlayedLevel();
            if (!level) {
                co_await WaitFrames(1);
                continue;
            }
            if (level != m_Level) Begin(*level);
            Watch();
            if (InView(*level)) co_await Act();
            co_await WaitFrames(1);
        }
    }

    Sequence PassConsent() {
        while (FindButton("consent-accept")) co_await m_Hand.Press("consent-accept");
    }

    /// The intro until play starts, then the level that the manager plays.
    static Ref<Object> PlayedLevel() {
        if (MorviTitleScreen::Instance && !MorviTitleScreen::Instance->Started()) {
            return FindByName("IntroLevel");
        }
        if (!LemraManager::Instance || LemraManager::Instance->LevelWon()) return {};
        const Ref<LemraLevel> level = LemraManager::Instance->CurrentLevelInstance();
        return level ? level->Owner() : Ref<Object>();
    }

    static bool InView(const Object& level) {
        return std::abs(Camera::Main()->Owner().Position().x - level.Position().x) < 0.05f;
    }

    void Begin(Object& level) {
        m_Level = level;
        m_Since = Time::PreciseNow();
        m_Tracks.clear();
        for (const auto& mover : level.FindAllInChildren<MovingObject>()) {
            m_Tracks.push_back({mover, mover->Owner().LocalPosition()});
        }
    }

    void Watch() {
        for (MoverTrack& track : m_Tracks) {
            if (track.Mover && track.Started < 0 && track.Mover->Owner().LocalPosition() != track.Rest) {
                track.Started = Time::PreciseNow() - 1 / 60.0;
            }
        }
    }

    Sequence Act() {
        const auto ball = m_Level->FindInChildren<PhysicsBasketBall>();
        if (!ball || ball->Dunked) co_return;
        Body& body = ball->Owner().Get<Body>();
        std::vector<Ref<CableJoint>> holding;
        for (const auto& cable : m_Level->FindAllInChildren<CableJoint>()) {
            if (cable->Cuttable && cable->Joint && cable->Joint->ConnectedBody == body) holding.push_back(cable);
        }
        if (holding.empty()) co_return;

        const bool intoHoop = LeadsIn(body);
        const bool waitedLong = Time::PreciseNow() - m_Since > kPatience;
        const bool settled = Length(body.Velocity()) < 0.6f;
        if (holding.size() > 1 && !(intoHoop && !WantsToLose())) {
            if (settled || waitedLong) co_await Cut(*holding.front(), holding);
            co_return;
        }
        // The intro cannot be lost: its ball hangs over its hoop.
        const bool losing = WantsToLose() && m_Level->Name() != "IntroLevel";
        constexpr float kWideMiss = 2.5f;
        const bool letGo = losing ? Miss(body) > kWideMiss : intoHoop || waitedLong;
        if (letGo) co_await CutAll(holding);
    }

    // Swiping.

    static Vector2 Pixel(Vector2 world) { return Vector2(Camera::Main()->WorldToScreen({world, 0})); }

    Sequence Swipe(Vector2 from, Vector2 to) {
        co_await m_Hand.Hesitate();
        m_Hand.Down(Pixel(from));
        co_await WaitFrames(1);
        m_Hand.MoveTo(Pixel(to));
        co_await WaitFrames(1);
        m_Hand.Up();
        co_await WaitFrames(1);
    }

    static bool Crosses(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        const auto side = [](Vector2 p, Vector2 q, Vector2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
    }

    static std::pair<Vector2, Vector2> Span(const CableJoint& cable) {
        return {Flat(cable.Owner().Position()), Flat(cable.Joint->ConnectedBody->Owner().Position())};
    }

    /// Across one rope only, near its anchor, where the ropes lie furthest apart.
    Sequence Cut(const CableJoint& target, const std::vector<Ref<CableJoint>>& others) {
        const auto [anchor, end] = Span(target);
        for (const float along : {0.3f, 0.15f, 0.5f, 0.7f}) {
            const Vector2 at = Lerp(anchor, end, along);
            const Vector2 across = Rotated(Unit(end - anchor), 90) * kSwipeHalfLength;
            const bool clear = std::ranges::none_of(others, [&](const Ref<CableJoint>& other) {
                if (other.Get() == &target) return false;
                const auto [a, b] = Span(*other);
                return Crosses(at - across, at + across, a, b);
            });
            if (clear) co_return co_await Swipe(at - across, at + across);
        }
        const Vector2 at = Lerp(anchor, end, 0.3f);
        co_await Swipe(at + Vector2(-kSwipeHalfLength, 0), at + Vector2(kSwipeHalfLength, 0));
    }

    /// In one stroke at a height that every rope passes, or else one after another.
    Sequence CutAll(const std::vector<Ref<CableJoint>>& holding) {
        float top = kInfinity, bottom = -kInfinity;
        for (const auto& cable : holding) {
            const auto [anchor, end] = Span(*cable);
            top = std::min(top, std::max(anchor.y, end.y) - 0.2f);
            bottom = std::max(bottom, std::min(anchor.y, end.y) + kBallRadius + 0.3f);
        }
        if (holding.size() > 1 && top > bottom) {
            const float y = (top + bottom) / 2;
            float left = kInfinity, right = -kInfinity;
            for (const auto& cable : holding) {
                const auto [anchor, end] = Span(*cable);
                const float x =
                    anchor.y == end.y ? anchor.x : Lerp(anchor.x, end.x, (anchor.y - y) / (anchor.y - end.y));
                left = std::min(left, x);
                right = std::max(right, x);
            }
            co_return co_await Swipe({left - kSwipeHalfLength, y}, {right + kSwipeHalfLength, y});
        }
        for (const auto& cable : holding) {
            if (cable && cable->Cuttable) co_await Cut(*cable, holding);
        }
    }

    // Foreseeing the ball's path.

    const MoverTrack* TrackOf(const Object& piece) const {
        for (const MoverTrack& track : m_Tracks) {
            if (track.Mover && piece.IsWithin(track.Mover->Owner())) return &track;
        }
        return nullptr;
    }

    std::vector<Obstacle> Obstacles(const Object& ball) const {
        std::vector<Obstacle> obstacles;
        for (const auto& box : m_Level->FindAllInChildren<BoxCollider>()) {
            if (box->IsTrigger() || &box->Owner() == &ball) continue;
            const auto pad = box->Owner().FindInParents<BouncePlatform>();
            const Matrix world = box->Owner().WorldMatrix();
            obstacles.push_back({glm::inverse(world), world, box->Size() / 2.f, pad ? pad->BounceMagnitude : 0.f,
                                 TrackOf(box->Owner())});
        }
        return obstacles;
    }

    std::vector<Swinger> Swingers(const Body& ball) const {
        std::vector<Swinger> swingers;
        for (const auto& cable : m_Level->FindAllInChildren<CableJoint>()) {
            const Ref<Body> held = cable->Joint ? cable->Joint->ConnectedBody : Ref<Body>();
            if (!held || held.Get() == &ball) continue;
            const auto sphere = held->Owner().Find<SphereCollider>();
            if (!sphere) continue;
            swingers.push_back({Flat(cable->Owner().Position()), cable->Joint->Length, sphere->Radius(),
                                Flat(held->Owner().Position()), Flat(held->Velocity())});
        }
        return swingers;
    }

    /// Where a carried obstacle will have gone, `ahead` seconds from now.
    Vector2 Shift(const Obstacle& obstacle, double now, float ahead) const {
        if (!obstacle.Track) return Vector2(0);
        const Object& piece = obstacle.Track->Mover->Owner();
        const Ref<Object> parent = piece.Parent();
        const Vector3 then = parent->PointToWorld(obstacle.Track->LocalAt(now + ahead));
        return Flat(then - piece.Position());
    }

    Vector3 HoopAt(const Hoop& hoop, double moment) const {
        for (const MoverTrack& track : m_Tracks) {
            if (track.Mover.Get() == &hoop) return hoop.Owner().Parent()->PointToWorld(track.LocalAt(moment));
        }
        return hoop.Owner().Position();
    }

    /// Answers whether the ball struck it.
    static bool Strike(const Obstacle& obstacle, Vector2 shift, Vector2& p, Vector2& v) {
        const Vector3 local = obstacle.ToLocal * Vector4(p - shift, 0, 1);
        const Vector3 nearest = glm::clamp(local, -obstacle.HalfSize, obstacle.HalfSize);
        const Vector2 world = Flat(obstacle.ToWorld * Vector4(nearest, 1)) + shift;
        const Vector2 away = p - world;
        if (Length(away) >= kBallRadius || Length(away) == 0) return false;
        const Vector2 normal = Unit(away);
        p = world + normal * kBallRadius;
        if (Dot(v, normal) >= 0) return true;
        if (obstacle.PadSpeed > 0) {
            v = Unit(v - 2 * Dot(v, normal) * normal) * obstacle.PadSpeed;
        } else {
            constexpr float kWallBounce = 0.5f;
            v -= (1 + kWallBounce) * Dot(v, normal) * normal;
        }
        return true;
    }

    /// How far from the hoop's middle the ball, let go in a moment, passes the rim's height on its way down.
    float Miss(const Body& body) const {
        const auto hoop = m_Level->FindInChildren<Hoop>();
        const bool intro = !hoop;
        const auto startHoop = intro ? m_Level->FindInChildren<HoopStartTrigger>() : Ref<HoopStartTrigger>();
        if (!hoop && !startHoop) return kInfinity;

        const Vector2 gravity = Flat(Physics::Gravity());
        Vector2 v = Flat(body.Velocity());
        Vector2 p = Flat(body.Owner().Position()) + v * kReaction;
        const std::vector<Obstacle> obstacles = Obstacles(body.Owner());
        std::vector<Swinger> swingers = Swingers(body);
        const double now = Time::PreciseNow() + kReaction;
        for (float t = 0; t < kLookAhead; t += kStep) {
            const Vector2 before = p;
            v += gravity * kStep;
            p += v * kStep;
            // A bounce off something that moves is too uncertain to count on.
            for (const Obstacle& obstacle : obstacles) {
                if (Strike(obstacle, Shift(obstacle, now, t), p, v) && obstacle.Track) return kInfinity;
            }
            for (Swinger& swinger : swingers) {
                swinger.Advance(gravity, kStep);
                constexpr float kClearance = 0.35f;
                if (Distance(swinger.Position, p) < swinger.Radius + kBallRadius + kClearance) return kInfinity;
            }
            const Vector2 rim = intro ? Flat(startHoop->Owner().Parent()->Position()) : Flat(HoopAt(*hoop, now + t));
            const float line = rim.y;
            if (before.y >= line && p.y < line) return std::abs(p.x - rim.x);
        }
        return kInfinity;
    }

    /// Whether the ball drops cleanly through the rim.
    bool LeadsIn(const Body& body) const {
        const auto hoop = m_Level->FindInChildren<Hoop>();
        const float scale = hoop ? hoop->OverrideHoopScale : 1;
        return Miss(body) < (kRimRoom * scale + (scale - 1) * kBallRadius) * kCleanShare;
    }

    mutable std::optional<int> m_TriesBefore;
    Ref<Object> m_Level;
    double m_Since = 0;
    std::vector<MoverTrack> m_Tracks;
};

const PlayerFor<CutPlayer> kPlayer{"cut-and-dunk"};

}
}
