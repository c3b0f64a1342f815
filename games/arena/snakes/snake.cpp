/*
 * Holds what human and bot snakes have in common: the chain of segments, the colours, eating and
 * growing. Eat adds up points and asks the derived class for a segment through SpawnNewBodyPart,
 * and AddSegment does the copying. Each segment then follows the part before it by itself.
 */
#include "games/arena/snakes/snake.h"

#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/snake_match.h"
#include "games/shared/match/displayers.h"
#include "games/shared/planet.h"

namespace recess::snakes {
namespace {

/// A segment stops closing in this far beyond the width of the part before it.
constexpr float kSegmentGap = 0.2f;
constexpr float kSpeedPerSegment = 0.1f;

void Tint(const Object& root, Color c) {
    for (const auto& look : root.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!look->HasTag(Snake::kUntinted)) look->SetTint(c);
    }
}

}

void SnakeBodyPart::OnFrame() {
    if (!beforePart) return;
    const Vector3 here = Owner().Position(), target = beforePart->Position();
    // Measured against the width of the part ahead: behind a head of scale 2 a segment rests at
    // 2.2 units, behind a segment of scale 1 at 1.2.
    if (Distance(here, target) <= beforePart->LocalScale().x + kSegmentGap) return;
    // The step is a share of the remaining distance, capped at 1 so that a long frame lands on the
    // target and does not overshoot it.
    Owner().SetPosition(Lerp(here, target, std::min(1.f, speed * Time::Delta())));
}

void Snake::SetPilot(IOPlayer_Pelko& pilot) {
    m_Pilot = pilot;
    if (InfoDisplayer3D) InfoDisplayer3D->Init(Ref<Participant>(pilot));
    SetSnakeColor(pilot.PlayerColor);
}

void Snake::SetSnakeColor(Color c) {
    snakeColor = c;
    Tint(Owner(), c);
    if (body) Tint(*body, c);
}

bool Snake::Playing() const {
    return !isDead && GameManager_Pelko::Instance && GameManager_Pelko::Instance->InGame();
}

void Snake::ListBodyParts() {
    allBodyPart.clear();
    if (!body) return;
    for (const auto& child : body->Children()) {
        if (const auto part = child->Find<SnakeBodyPart>()) allBodyPart.push_back(part);
    }
}

void Snake::AddSegment() {
    if (!bodyPartTemplate || !SnakeHead) return;
    Object& last = allBodyPart.empty() ? *SnakeHead : allBodyPart.back()->Owner();
    SnakeBodyPart& part = Copy(*bodyPartTemplate, last.Position(), kNoRotation, body);
    part.Owner().SetActive(true);
    // Each new segment follows the former last one, so the list's order is the order of the chain.
    part.beforePart = last;
    allBodyPart.emplace_back(part);
    Tint(part.Owner(), m_Pilot ? m_Pilot->PlayerColor : snakeColor);
    moveSpeed += kSpeedPerSegment;
}

void Snake::Eat(OrbBehavior& orb) {
    const int points = SaturatingMultiply(orbMultiplicator, orb.orbValue);
    currentOrbEat = SaturatingAdd(currentOrbEat, points);
    if (m_Pilot) m_Pilot->AddScore(points);
    ShowGain(points);
    // At least 1, since the step also divides below and a zero would fail there.
    const int step = std::max(1, amountBeforeNextBodyPart);
    if (currentOrbEat >= step) {
        SpawnNewBodyPart();
        totalOrbEat = SaturatingAdd(totalOrbEat, currentOrbEat);
        // The remainder counts towards the next segment. At a step of 3, a count of 7 gives one
        // segment and leaves 1.
        currentOrbEat %= step;
    }
}

void Snake::LeaveOrbAt(const SnakeBodyPart& segment) const {
    if (!orbTemplate) return;
    OrbBehavior& orb = Copy(*orbTemplate, segment.Owner().Position(), kNoRotation);
    orb.Owner().SetActive(true);
    orb.orbValue = 1;
    // Only its look depends on it.
    if (attractorPlanet) attractorPlanet->AlignToPlanet(orb.Owner());
}

}
