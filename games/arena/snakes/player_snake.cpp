/*
 * Moves the player's snake every frame, grows it as it eats and takes it apart when it dies.
 * SetDirection places a marker, OnFrame turns the head toward it, and the body then advances along
 * the head's forward, so steering acts only through the head. Touching an orb feeds it; touching
 * something tagged "Enemy" calls Die, which sets isDead first so that later contacts and orbs are
 * ignored. SpawnNewBodyPart adds the segment, and EatOrb resizes and pulses the snake.
 */
#include "games/arena/snakes/player_snake.h"

#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/snake_match.h"
#include "games/shared/match/displayers.h"
#include "games/shared/planet.h"
#include "kit/palette.h"

namespace recess::snakes {
namespace {

/// How far from its parent's origin the marker sits.
constexpr float kMarkerReach = 2;
constexpr float kHeadSize = 2;
/// The total eaten that makes a segment one unit larger.
constexpr float kGrowthPerUnit = 100;
constexpr float kHeadPulse = 1.2f, kSegmentPulse = 1.5f;
constexpr float kPulseStagger = 0.05f;
/// Segments at every `Step`th place keep pulsing up to `Below` segments.
struct PulseRule {
    int Step;
    int Below;
};
constexpr PulseRule kPulseRules[] = {{2, 20}, {3, 40}, {4, 60}, {5, 80}, {6, 100}};
constexpr int kAllPulseBelow = 10;

// With 30 segments the steps 3, 4, 5 and 6 still apply: index 8 pulses as a multiple of 4, index 7
// does not. From 100 segments on, none do.
bool Pulses(int index, int count) {
    if (count < kAllPulseBelow) return true;
    return std::ranges::any_of(kPulseRules,
                               [&](PulseRule rule) { return index % rule.Step == 0 && count < rule.Below; });
}

}

void PlayerSnake::OnFirstFrame() {
    // Set later than SteeredPlayer::Instance, which OnCreated fills, so users of this one must
    // allow for it being empty.
    Instance = this;
    LeaveToPlanet(Owner());
    playerTransform = Owner();
    ListBodyParts();
}

void PlayerSnake::OnFrame() {
    if (!Playing() || !SnakeHead) return;
    if (Move && pivotTargetPosition) {
        const Vector3 toMarker = pivotTargetPosition->Position() - SnakeHead->Position();
        const float turn = std::min(1.f, BodyRotationSpeed * Time::PhysicsStep());
        // Keeping the head's own up, as the world's would flip it on the lower half of the planet.
        SnakeHead->Face(Lerp(SnakeHead->Forward(), toMarker, turn), SnakeHead->Up());
    }
    if (attractorPlanet) attractorPlanet->AlignToPlanet(*SnakeHead);
    playerTransform->Move(SnakeHead->Forward() * moveSpeed * Time::Delta());
    if (attractorPlanet) attractorPlanet->Attract(*playerTransform);
}

void PlayerSnake::SetDirection(Vector2 drag) {
    // Only the drag's direction counts: (3, 4) becomes (1.2, 1.6) and the marker goes to (-1.2, 0,
    // -1.6).
    const Vector2 d = Unit(drag) * kMarkerReach;
    TargetPosition = {-d.x, 0, -d.y};
    if (pivotTargetPosition) pivotTargetPosition->SetLocalPosition(TargetPosition);
}

void PlayerSnake::OnTriggerEnter(Collider& other) {
    const auto orb = OrbOf(other);
    if (isDead || !orb) return;
    Log::Error("PLAYER EAT ORB");
    Eat(*orb);
    orb->Die();
}

void PlayerSnake::ShowGain(int points) {
    if (FeedbackManager::Instance) FeedbackManager::Instance->Show3DFeedback("+" + ToText(points), 0.3f, kWhite, 1);
}

void PlayerSnake::SpawnNewBodyPart() {
    AddSegment();
    EatOrb();
    if (m_Pilot) m_Pilot->Upgrade();
}

void PlayerSnake::EatOrb() {
    const float t = static_cast<float>(totalOrbEat) / kGrowthPerUnit;
    if (SnakeHead) {
        // An absolute size comes first, so that the pulse does not build on a scale left by an
        // earlier one: 50 eaten gives the head 2.5, pulsing to 3.
        SnakeHead->SetLocalScale(kHeadSize + t);
        TweenScale(SnakeHead, SnakeHead->LocalScale() * kHeadPulse, 0.1f).PingPong(1);
    }
    const int count = Count(allBodyPart);
    for (int i = 0; i < count; ++i) {
        Object& segment = allBodyPart[i]->Owner();
        segment.SetLocalScale(1 + t);
        if (!Pulses(i, count)) continue;
        // The delay sends the pulse down the body: segment 10 starts half a second after segment
        // 0.
        TweenScale(segment, segment.LocalScale() * kSegmentPulse, 0.05f).Delay(i * kPulseStagger).PingPong(1);
    }
}

void PlayerSnake::IncreaseNbKills() {
    nbKills = SaturatingAdd(nbKills, 1);
    VibrationManager::VibrateMedium();
    if (FeedbackManager::Instance) FeedbackManager::Instance->Show3DFeedback("Kill + 1", 1, kit::kRed, 2);
}

void PlayerSnake::OnContactEnter(const Contact& contact) {
    if (!contact.OtherCollider.HasTag("Enemy")) return;
    if (isDead) return;
    Log::Error("PLAYER IS DEAD");
    Die();
}

void PlayerSnake::Die() {
    if (isDead) return;
    isDead = true;
    Run(LeaveOrbs());
    if (SnakeHead) {
        if (const auto collider = SnakeHead->Find<Collider>()) collider->SetEnabled(false);
        TweenScale(SnakeHead, Vector3(0), 1);
    }
    if (const auto rigid = Owner().Find<Body>()) rigid->SetKinematic(true);
    VibrationManager::VibrateFailure();
    if (m_Pilot) m_Pilot->Die();
    if (InfoDisplayer3D) TweenScale(InfoDisplayer3D->Owner(), Vector3(0), 0.25f);
}

Sequence PlayerSnake::LeaveOrbs() {
    constexpr float kApart = 0.01f;
    int i = 1;
    for (const auto& segment : allBodyPart) {
        if (!segment) continue;
        // Destruction is delayed, so the segment is still there for LeaveOrbAt; the tenth goes
        // after 0.1 seconds. Empty entries do not advance i and so leave no gap.
        Destroy(segment->Owner(), static_cast<float>(i++) * kApart);
        LeaveOrbAt(*segment);
    }
    // This wait makes the function a coroutine, as its Sequence return type requires.
    co_await NextFrame();
}

}
