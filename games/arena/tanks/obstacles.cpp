/*
 * Runs the life of the blocks and hands out gold. The manager drops blocks on random map nodes,
 * with health and size drawn for the level that the match time has reached. Hits wear a block down
 * until Explode pays points or spills gold, raises OnBlockBroken and asks the manager for a
 * replacement. Blocks and gold are copies of two inactive templates, and the blocks reach the
 * manager through its static Instance, which must be set before they are initialised or hit.
 */
#include "games/arena/tanks/obstacles.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/util/value_convertor.h"
#include "games/arena/tanks/ai_map.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/tank_match.h"

namespace recess::tanks {
namespace {

/// The match time, in seconds, at which blocks reach each level after the first.
constexpr std::array kLevelTimes{10.f, 20.f, 30.f, 45.f};
constexpr float kHitKick = 25;
constexpr float kHitSpread = 45;
constexpr float kSpillForce = 20;
constexpr float kStashSpread = 2;
constexpr float kNodeGoldForce = 15;
constexpr Vector3 kDrop{0, -50, 0};

/// `v` turned about the world's up axis by a random angle of at most `degrees` either way.
Vector3 Swerved(Vector3 v, float degrees) {
    return AroundAxis(kUp, Random().Float(-degrees, degrees)) * v;
}

}

void ScoreObstacle::OnCreated() {
    Hittable::OnCreated();
    defaultScale = ModelGO->LocalScale();
}

void ScoreObstacle::Init(int lvl, int startHealth, float size) {
    r->Mass = static_cast<float>(lvl + 1);
    BlockLevel = lvl;
    CurrentHealth = startHealth;
    // The factor runs from 1.25 at level 0 to 0.25 at level 4, and would reach 0 at level 5. It
    // multiplies the block's own value, so a second Init on the same block would compound it.
    ImpactForceMultiplier *= static_cast<float>(5 - lvl) * 0.25f;
    // Text and colour read BlockLevel and CurrentHealth, so both must be set by now.
    updateHealthDisplay();
    Owner().SetLocalScale(0);
    TweenScale(Owner(), Vector3(size), 0.5f).Ease(Ease::OutBack);
}

void ScoreObstacle::Hit(int damage, Vector3 bulletDirection, Vector3 impactPosition, const Ref<IOPlayer>& player) {
    if (!IsAlive()) return;
    Hittable::Hit(damage, bulletDirection, impactPosition, player);
    if (SpawnCashOnImpact) {
        ObstacleManager::Instance->SpawnGoldPart(impactPosition, Swerved(-bulletDirection, kHitSpread) * kHitKick);
    }
    // Points are capped by the health left before the subtraction: a hit of 10 on a block with 3
    // pays 3.
    if (player && GiveScoreOnHit) player->AddScore(std::min(CurrentHealth, damage));
    CurrentHealth -= damage;
    if (CurrentHealth <= 0) {
        Explode(false);
    } else {
        hitAnimation(impactPosition);
        updateHealthDisplay();
    }
}

void ScoreObstacle::Explode(bool outOfBounds) {
    // Two contacts in one step, or a missile and a bullet together, break it only once.
    if (!ModelCollider->IsEnabled()) return;
    // A push into the kill zone pays the pusher alone, for the health left plus the bonus: 7
    // health gives 12. With no pusher known, a fall is settled like a shot block.
    if (outOfBounds && pushingPlayer) {
        pushingPlayer->AddScore(SaturatingAdd(CurrentHealth, BonusOnKill));
        Log::Info("Pushed by player : " + pushingPlayer->PlayerName);
    } else {
        if (std::ranges::any_of(LastHitPlayers, [](const auto& player) { return player && player->HumanPlayer; })) {
            VibrationManager::VibrateMedium();
        }
        if (SpawnedCashOnDeath >= 1) {
            const Vector3 centre = Owner().Position();
            // A value of 2 on a level 3 block spills 8 pieces. The push below follows a piece's
            // offset from the centre, so those farther out fly faster.
            for (int i = 0; i < SpawnedCashOnDeath * (BlockLevel + 1); ++i) {
                Cash& piece = ObstacleManager::Instance->SpawnGoldPiece(centre + Random().InUnitSphere());
                piece.R().AddForce((piece.Owner().Position() - centre) * kSpillForce, ForceMode::Impulse);
            }
        } else if (GiveScoreOnHit) {
            // LastHitPlayers may name a player more than once; this list keeps the bonus to one
            // payment each.
            std::vector<Ref<IOPlayer>> paid;
            for (const auto& player : LastHitPlayers) {
                if (!player || std::ranges::find(paid, player) != paid.end()) continue;
                paid.push_back(player);
                player->AddScore(SaturatingAdd(CurrentHealth, BonusOnKill));
            }
        }
    }
    // The payments above read the health, so it is cleared after them; listeners to OnBlockBroken
    // then see a dead block, and Hit ignores it.
    CurrentHealth = 0;
    explodeAnimation();
    OnBlockBroken.Raise(*this);
    ObstacleManager::Instance->ScheduleSpawnObstacle();
}

void ScoreObstacle::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("KillZone") || contact.OtherCollider.HasTag("KillZone")) return Explode(true);
    if (contact.OtherCollider.HasTag("Tank")) {
        // The last tank to touch the block gets the credit if it later falls, however long ago the
        // touch was.
        if (const Ref<Tank> tank = contact.OtherCollider.Owner().FindInParents<Tank>()) pushingPlayer = tank->Pilot();
    }
}

void ScoreObstacle::OnTriggerEnter(Collider& other) {
    if (other.HasTag("KillZone")) Explode(true);
}

void ScoreObstacle::updateHealthDisplay() {
    const std::string health = ValueConvertor::ConvertDoubleToString(CurrentHealth);
    for (const auto& text : HealthDisplayers) text->Text = health;
    updateColorFromHealth();
}

void ScoreObstacle::updateColorFromHealth() {
    const Color colour = ObstacleManager::Instance->GetColorForHealthLevel(BlockLevel, CurrentHealth);
    if (UpdateColorOnHit) SetBlockColor(colour);
}

void ScoreObstacle::SetBlockColor(Color c) {
    for (const auto& renderer : Owner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) renderer->SetTint(c);
    if (ExplodeParticles) ExplodeParticles->StartColor = c;
}

void ScoreObstacle::hitAnimation(Vector3 impactPosition) {
    if (HitImpactParticles) HitImpactParticles->Owner().SetPosition(impactPosition);
    // A hit during an earlier pulse starts over from the saved scale, so quick fire can't make the
    // block grow step by step.
    CancelTweens(ModelGO);
    ModelGO->SetLocalScale(1.05f * defaultScale);
    if (HitmarkGO) Copy(*HitmarkGO, HitmarkGO->Parent()).SetActive(true);
    tweenHit = TweenScale(ModelGO, 1.1f * defaultScale, 0.05f).OnComplete(this, [this] {
        TweenScale(ModelGO, defaultScale, 0.05f);
    });
}

void ScoreObstacle::explodeAnimation() {
    for (const auto& text : HealthDisplayers) text->Text = "";
    r->SetKinematic(true);
    // Explode tests this collider to tell whether the block has already broken, so it must go off
    // at once and not after the tween.
    ModelCollider->SetEnabled(false);
    TweenScale(ModelGO, Vector3(0.75f), 0.15f).Ease(Ease::InOutSine).OnComplete(this, [this] {
        if (ExplodeParticles) ExplodeParticles->Play();
        ModelGO->SetActive(false);
    });
}

void Prop::Hit(int damage, Vector3, Vector3, const Ref<IOPlayer>&) {
    if (Destroyed) return;
    HealthPoints -= damage;
    if (HealthPoints <= 0) {
        Destroyed = true;
        if (FeedbackManager::Instance) FeedbackManager::Instance->PlayExplosion(Owner().Position());
        Owner().SetActive(false);
    } else if (!HasTweens(Owner())) {
        // The pulse goes to 95 percent of the present scale, so one started during another would
        // take a shrunken size as its base; hence the test for running tweens.
        TweenScale(Owner(), Owner().LocalScale() * 0.95f, 0.05f).PingPong(1);
    }
}

void ObstacleManager::OnCreated() {
    Instance = this;
    IOGameManager::OnGameStarted.Add(this, &ObstacleManager::OnGameStart);
    IOGameManager::OnGameEnded.Add(this, &ObstacleManager::OnGameEnd);
    ModelObstacle->Owner().SetActive(false);
    CashPartModel->Owner().SetActive(false);
}

void ObstacleManager::OnDestroyed() {
    // The events are static and can outlive this component, which must not be called once it is
    // gone.
    IOGameManager::OnGameStarted.Remove(this);
    IOGameManager::OnGameEnded.Remove(this);
}

int ObstacleManager::GetBlockLevel() const {
    const float elapsed = IOGameManager::Instance->ElapsedSessionTime();
    // At 32 seconds three of the times have passed, so the level is 3; the range is 0 to 4.
    return static_cast<int>(std::ranges::count_if(kLevelTimes, [elapsed](float time) { return elapsed >= time; }));
}

namespace {

Vector2 Entry(const std::vector<Vector2>& table, int lvl) {
    // Levels past the end of the table use its last row; an empty table gives (1, 1).
    if (table.empty()) return Vector2(1);
    return table[Clamp(lvl, 0, Count(table) - 1)];
}

}

Vector2 ObstacleManager::GetHealthAmplitude(int lvl) const {
    return Entry(HealthLevels, lvl);
}

Vector2 ObstacleManager::GetSizeAmplitude(int lvl) const {
    return Entry(SizeLevels, lvl);
}

Color ObstacleManager::GetColorForHealthLevel(int lvl, int health) const {
    const Vector2 bounds = GetHealthAmplitude(lvl);
    return BlockColor.At(Ratio(static_cast<float>(health), bounds.x + bounds.y));
}

void ObstacleManager::SpawnObstacleOnMap() {
    const Ref<AI_MapNode> node = AI_Map::CurrentMap->GetRandomNode();
    if (!node) return;
    const Vector3 spot = node->Owner().Position();
    ScoreObstacle& block = Copy(*ModelObstacle);
    block.Owner().SetActive(true).SetPosition({spot.x, ModelObstacle->Owner().Position().y, spot.z});

    const int lvl = GetBlockLevel();
    const Vector2 health = GetHealthAmplitude(lvl);
    const int startHealth = static_cast<int>(Random().Float(health.x, health.y));
    const Vector2 size = GetSizeAmplitude(lvl);
    // Equal bounds make every block of the level the smallest.
    const float share =
        health.y > health.x ? Clamp01((static_cast<float>(startHealth) - health.x) / (health.y - health.x)) : 0;
    // With health (10, 30) a start of 20 gives share 0.5, and sizes (1, 2) then give 1.5. The
    // clamp matters for fractional bounds, where cutting to a whole number can fall below the
    // lowest.
    block.Init(lvl, startHealth, Lerp(size.x, size.y, share));
    block.Owner().SetEuler({0, Random().Float(0, 360), 0});
    // The impulse is the same at every level while Init makes the mass grow with it, so heavier
    // blocks start down more slowly.
    block.R().AddForce(kDrop, ForceMode::Impulse);
}

void ObstacleManager::ScheduleSpawnObstacle() {
    CallAfter("SpawnObstacle", Random().Float(0.5f, 3), &ObstacleManager::SpawnObstacle);
}

Cash& ObstacleManager::SpawnGoldPiece(Vector3 position) {
    Cash& piece = Copy(*CashPartModel);
    piece.Owner().SetActive(true).SetPosition(position);
    return piece;
}

void ObstacleManager::SpawnGoldPart(Vector3 pos, Vector3 forceOnSpawn) {
    SpawnGoldPiece(pos).R().AddForce(forceOnSpawn, ForceMode::Impulse);
}

void ObstacleManager::SpawnGoldStash(Vector3 pos, int count, float force) {
    for (int i = 0; i < count; ++i) {
        Cash& piece = SpawnGoldPiece(pos + Random().InUnitSphere() * kStashSpread + kUp);
        piece.R().AddForce(Random().InUnitSphere() * force, ForceMode::Impulse);
    }
}

void ObstacleManager::SpawnGoldOnRandomNode() {
    const Ref<AI_MapNode> node = AI_Map::CurrentMap->GetRandomNode();
    if (!node) return;
    for (int pass = 0; pass < Random().Int(1, 4); ++pass) {
        SpawnGoldPart(node->Owner().Position() + Vector3(0, 2, 0), Random().InUnitSphere() * kNodeGoldForce);
    }
}

void ObstacleManager::OnGameStart() {
    for (int i = 0; i < SpawnedBlockOnStart; ++i) SpawnObstacleOnMap();
    if (!SpawnGoldRandomly) return;
    for (int pass = 0; pass < Random().Int(20, 40); ++pass) SpawnGoldOnRandomNode();
    // Gold keeps coming ten times a second until OnGameEnd cancels the call by its name.
    CallEvery("SpawnGoldOnRandomNode", 0.1f, 0.1f, &ObstacleManager::SpawnGoldOnRandomNode);
}

void ObstacleManager::OnGameEnd() {
    CancelCalls("SpawnObstacle");
    CancelCalls("SpawnGoldOnRandomNode");
}

}
