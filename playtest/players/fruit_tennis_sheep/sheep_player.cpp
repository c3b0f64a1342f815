#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/levels.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"
#include "playtest/auto_player.h"

namespace recess::sheep {
namespace {

constexpr float kFloor = 2.5f;
/// How far apart the finger's steps lie on the ground: a fence is built between 0.2 and 0.3.
constexpr float kStep = 0.25f;
/// How wide a clear lane the flock is funnelled into, and how far before the flock the funnel starts.
constexpr float kLaneHalf = 0.7f;
constexpr float kLead = 2.5f;
/// How far forward the funnel reaches for each unit across, so that it ends before the hazards of the field.
constexpr float kSlope = 0.5f;
/// How far the lane must stay clear of water, snares and drops on each side.
constexpr float kClearance = 2.2f;

/// Reads a field as a person would see it: where its pen is, and where water, snares and drops lie.
struct Field {
    float Z0 = 0;
    float GateX0 = -6, GateX1 = 6;
    std::vector<Bounds> Hazards;

    bool HasGround(float x, float z) const {
        const auto hit = Physics::CastRay({{x, kFloor + 3, z}, {0, -1, 0}}, 5,
                                          ~LayerMask({UnseenLayer(), AnimalLayer()}), Triggers::Ignore);
        return hit && hit->Target && hit->Target->Owner().GetLayer() == FloorLayer();
    }

    bool Clear(float x) const {
        for (float z = Z0 + 6; z < Z0 + 36; z += 0.5f) {
            for (const float side : {-kClearance, 0.f, kClearance}) {
                if (!HasGround(x + side, z)) return false;
                const Vector3 point{x + side, kFloor + 0.3f, z};
                for (const Bounds& hazard : Hazards)
                    if (point.x >= hazard.Min.x && point.x <= hazard.Max.x && point.z >= hazard.Min.z &&
                        point.z <= hazard.Max.z)
                        return false;
            }
        }
        return true;
    }
};

Field Read(const BehaviourLevel_Hinto& level) {
    Field field;
    Object& root = level.Owner();
    field.Z0 = root.Position().z;
    for (const auto& pen : root.FindAllInChildren<BehaviourEnclos_Hinto>()) {
        const Bounds area = pen->Owner().Get<BoxCollider>().WorldBounds();
        field.GateX0 = area.Min.x;
        field.GateX1 = area.Max.x;
    }
    for (const auto& water : root.FindAllInChildren<Water_Hinto>())
        field.Hazards.push_back(water->Owner().Get<BoxCollider>().WorldBounds());
    for (const auto& snare : root.FindAllInChildren<BehaviourTrap_Hinto>())
        field.Hazards.push_back(snare->Owner().Get<BoxCollider>().WorldBounds());
    return field;
}

/// Draws one stroke per field, a funnel that leads the whole flock into a clear lane to the pen; to lose, the lane
/// runs off the side of the field.
class SheepPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<GameManager_Hinto> manager = GameManager_Hinto::Instance();
        const Ref<ControlManager_Hinto> control = ControlManager_Hinto::Instance();
        const Ref<Camera> camera = Camera::Main();
        while (IsPanelShown("LEVEL_SUCCESS") || IsPanelShown("GAME_OVER")) {
            co_await WaitFrames(FramesIn(0.4f));
            co_await m_Hand.Tap();
        }
        m_Herding = true;
        while (true) {
            co_await WaitFrames(FramesIn(0.3f));
            if (!control->canPlay || control->gameStart || manager->AnimalsMoving.empty() || !manager->scriptSpawn)
                continue;
            co_await m_Hand.Hesitate();
            co_await Draw(*camera, Funnel(*manager));
        }
    }

    /// The panel of the last level does not tell how this one ends.
    Outcome Judge() const override { return m_Herding ? AutoPlayer::Judge() : Outcome::Playing; }

    /// The points of the stroke on the ground, in order; a gap of more than a step ends one fence and starts the next.
    std::vector<Vector2> Funnel(const GameManager_Hinto& manager) {
        const Field field = Read(*manager.scriptSpawn);
        float low = 1e9f, high = -1e9f, front = -1e9f;
        for (const auto& sheep : manager.AnimalsMoving) {
            if (!sheep) continue;
            const Vector3 at = sheep->Owner().Position();
            low = std::min(low, at.x);
            high = std::max(high, at.x);
            front = std::max(front, at.z);
        }
        const float middle = (low + high) / 2;
        float lane = middle;
        if (WantsToLose()) {
            lane = middle > 0 ? -9.f : 9.f;
        } else {
            float best = 1e9f;
            for (float x = field.GateX0 + 1; x <= field.GateX1 - 1; x += 0.5f) {
                if (std::abs(x - middle) < std::abs(best - middle) && field.Clear(x)) best = x;
            }
            if (best < 1e8f) lane = best;
        }
        const float z1 = front + kLead;
        std::vector<Vector2> points;
        const float left = low - 1.5f, right = high + 1.5f;
        if (lane - kLaneHalf > left)
            Segment(points, {left, z1}, {lane - kLaneHalf, z1 + kSlope * (lane - kLaneHalf - left)});
        if (lane + kLaneHalf < right)
            Segment(points, {lane + kLaneHalf, z1 + kSlope * (right - lane - kLaneHalf)}, {right, z1});
        return points;
    }

    static void Segment(std::vector<Vector2>& points, Vector2 from, Vector2 to) {
        const int steps = std::max(1, static_cast<int>(Distance(from, to) / kStep));
        for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    }

    /// The finger goes down a little short of the first point, so that the drag has begun when it gets there.
    Sequence Draw(const Camera& camera, std::vector<Vector2> points) {
        if (points.empty()) co_return;
        const auto screen = [&](Vector2 p) { return Vector2(camera.WorldToScreen({p.x, kFloor, p.y})); };
        m_Hand.Down(screen(points.front()) - Vector2(0, 20));
        co_await WaitFrames(1);
        for (const Vector2& p : points) {
            m_Hand.MoveTo(screen(p));
            co_await WaitFrames(1);
        }
        m_Hand.Up();
        co_await WaitFrames(1);
    }

    bool m_Herding = false;
};

const PlayerFor<SheepPlayer> kPlayer{"sheep-herding"};

}
}
