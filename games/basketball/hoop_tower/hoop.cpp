/*
 * Detects a ball falling through a hoop and turns it into a score, effects and progress up the
 * tower. The trigger checks that the ball still counts, brakes it and passes it to `Score`, which
 * informs the game manager; an ordinary hoop then advances the player, while the last one
 * explodes. The other methods prepare a hoop's look and height, drop it into the level, make it
 * tremble when hit and break it apart.
 */
#include "games/basketball/hoop_tower/hoop.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/settings/vibration_manager.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/star.h"
#include "services/challenges/challenge_manager.h"

namespace recess::hoop_tower {
namespace {

// Applied to each axis: a ball arriving at (2, -10, 3) leaves at (0.2, -4, 0.3), so it drops
// nearly straight through the net.
constexpr Vector3 kCatchBrake{0.1f, 0.4f, 0.1f};
constexpr float kHaloSeconds = 0.2f;
constexpr float kShakeDepth = -0.05f;
constexpr float kShakeSeconds = 0.05f;
constexpr float kShakeRest = 1;
constexpr float kStarAboveRim = 0.25f;
constexpr int kPercent = 100;
constexpr float kPivotHeight = 17;
constexpr float kSwingAside = 5;
constexpr float kBreakApartSeconds = 2;
constexpr float kBurnSeconds = 0.2f;
constexpr float kDropHeight = 15;
constexpr float kDropSeconds = 0.15f;
constexpr float kGrowSeconds = 0.5f;

void Play(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}

void RegisterColliderCloth::AddSphereColliderToCloth(SphereCollider& col) {
    if (!clothComp) clothComp = Owner().Find<Cloth>();
    // Replaces the list, so the cloth reacts to the latest registered ball and forgets the earlier
    // ones.
    if (clothComp) clothComp->Spheres = {col};
}

void NettedHoop::RegisterBallToNet(SphereCollider& ball) {
    if (scriptCloth) scriptCloth->AddSphereColliderToCloth(ball);
}

void NettedHoop::Catch(BehaviourBall_Brenx& ball) {
    Body& body = ball.Owner().Get<Body>();
    body.SetVelocity(body.Velocity() * kCatchBrake);
    VibrationManager::VibrateHeavy();
}

void NettedHoop::HideHalo(MeshRenderer& halo) {
    halo.OwnMaterial().Tint.a = 0;
}

void NettedHoop::FlashHalo(MeshRenderer& halo) {
    // The tween starts from the present alpha, so a halo still fading from an earlier flash is
    // first set back to 0.
    HideHalo(halo);
    TweenProperty(
        halo, [](const MeshRenderer& renderer) { return renderer.SharedMaterial()->Tint.a; },
        [](MeshRenderer& renderer, float alpha) { renderer.OwnMaterial().Tint.a = alpha; }, 1.f, kHaloSeconds)
        .Ease(Ease::OutSine)
        .PingPong(1);
}

void TowerHoop::shake() {
    // One hit can touch several parts of the board, and `kShakeRest` seconds must pass before the
    // next tremble.
    if (alreradyShake) return;
    alreradyShake = true;
    Tremble();
    CallAfter("ResetShake", kShakeRest, &TowerHoop::ResetShake);
}

Ref<Object> TowerHoop::ShowOnly(const std::vector<Ref<Object>>& variants, int index) {
    if (variants.empty()) return {};
    // Levels beyond the list start over: with 3 variants, index 7 shows variant 1. The result may
    // be empty if that entry is.
    const int shown = Remainder(index, Count(variants));
    for (int i = 0; i < Count(variants); ++i) {
        if (variants[i]) variants[i]->SetActive(i == shown);
    }
    return variants[shown];
}

void TowerHoop::InsertPivot(Vector3 position) {
    // The parent is read before the owner moves, so that the hinge can take the owner's place
    // beneath it.
    const Ref<Object> parent = Owner().Parent();
    Object& hinge = NewObject("Pivot").SetPosition(position);
    hinge.SetParent(parent);
    Owner().SetParent(hinge);
    pivot = hinge;
}

void TowerHoop::Score(BehaviourBall_Brenx& ball, bool last) {
    GameManager_Brenx& game = *GameManager_Brenx::Instance;
    ball.wasGoal = true;
    // Marks the ball as used up before scoring, so other hoops turn it away in `OnTriggerEnter`.
    ball.outofGame = true;
    // `SetScore` places its floating text here, so this comes first.
    game.lastScoredBasket = Owner();
    game.SetScore(ball.perfectHoop, last);
    if (last) game.BallOut(false, true);
    // A dunk made before the game has started, as from the title screen, starts it.
    if (!game.gameOn) game.StartGame(false);
}

void TowerHoop::ReportDunk(const BehaviourBall_Brenx& ball) {
    if (ChallengeManager::Instance) {
        ChallengeManager::Instance->DispatchChallengeEvent(ball.perfectHoop ? "dunkPerfect" : "dunk", 0);
    }
}

void BehaviourHoopV2_Brenx::OnFirstFrame() {
    if (normalMode) normalMode->SetActive(true);
    if (Star) {
        // Works as a percentage: at 30, draws from 0 to 29 bring a star. A chance of 0 never does.
        if (chanceToSpawnStar > static_cast<float>(Random().Int(0, kPercent))) {
            Star->Spawn(false);
        } else {
            Star->Owner().SetActive(false);
        }
    }
    // Read before the hoop is raised, or the raise would count twice for the star. With a rest of
    // 1 and a raise of 0.5 the hoop stands at 1.5 and the star's holder at 1.75.
    const float rest = Owner().LocalPosition().y;
    const float raise = posYHoop.empty() ? 0 : Random().Pick(posYHoop);
    Owner().SetLocalPosition(Owner().LocalPosition() + Vector3(0, raise, 0));
    if (Star) {
        if (const Ref<Object> holder = Star->Owner().Parent()) {
            const Vector3 at = holder->LocalPosition();
            holder->SetLocalPosition({at.x, rest + raise + kStarAboveRim, at.z});
        }
    }
    if (scoreHalo) HideHalo(*scoreHalo);
    for (const auto& star : starsCombo) {
        if (star) star->SetActive(false);
    }
}

// Chooses the look for this level before measuring it, since the variants may differ in height.
// Returns -1 when there is no mesh to measure.
float BehaviourHoopV2_Brenx::GetHauteurHoop() {
    ChooseMiddleMesh();
    if (!currentMiddleMesh) return -1;
    const Ref<MeshRenderer> renderer = currentMiddleMesh->FindInChildren<MeshRenderer>(Search::IncludeInactive);
    return renderer ? renderer->WorldBounds().Size().y : -1;
}

void BehaviourHoopV2_Brenx::ChooseMiddleMesh() {
    const Ref<LevelManager> levels = LevelManager::Instance;
    currentMiddleMesh = ShowOnly(listMiddleMesh, levels ? levels->CurrentLevelIndex : 0);
}

void BehaviourHoopV2_Brenx::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("BasketBall")) return;
    const Ref<BehaviourBall_Brenx> ball = BehaviourBall_Brenx::InFlight(other);
    // A hoop scores once, and a ball that has already scored or left play is ignored.
    if (!ball || alreadyGoal || ball->outofGame) return;

    Catch(*ball);
    alreadyGoal = true;
    // Score before the effects: with `lastHoop` this also starts the success sequence, and
    // `Explode` below then removes the hoop from view.
    Score(*ball, lastHoop);
    if (ball->perfectHoop) Play(confettisParticles);
    if (scoreHalo) FlashHalo(*scoreHalo);
    ReportDunk(*ball);
    ScoreHoop();
    Play(particulEffect);
    if (lastHoop) {
        Explode();
    } else {
        LevelManagerCylindre_Brenx::Current().ProgessPlayer();
    }
}

void BehaviourHoopV2_Brenx::OnContactEnter(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) Play(bounceParticle);
}

void BehaviourHoopV2_Brenx::Tremble() {
    if (!normalMode) return;
    TweenLocalPosition(*normalMode, Axis::Z, kShakeDepth, kShakeSeconds).Ease(Ease::InOutBack).PingPong(1);
}

void BehaviourHoopV2_Brenx::ScoreHoop() {
    // A running tween on the hoop would compete with the swing of its pivot.
    CancelTweens(Owner());
    // The pivot comes from `ManageParent`; a hoop without one stays where it is.
    if (!pivot) return;
    const float side = Owner().LocalPosition().x >= 0 ? kSwingAside : -kSwingAside;
    TweenPosition(*pivot, pivot->Position() + Vector3(side, 0, 0), 0.5f).Ease(Ease::OutSine);
}

void BehaviourHoopV2_Brenx::Explode() {
    LevelManagerCylindre_Brenx::Current().lastHoop = true;
    Play(explosionParticles);
    if (normalMode) {
        if (const Ref<Object> assembly = normalMode->Parent()) assembly->SetActive(false);
    }
    if (burnMark) TweenScale(*burnMark, Vector3(1), kBurnSeconds);
}

void BehaviourHoopV2_Brenx::SetStarCombo(int succesCount) {
    // A star already marked for destruction still exists until the frame is over, so it is left
    // alone.
    if (Star && !Star->Owner().IsDoomed()) {
        if (Star->Owner().IsActiveSelf()) {
            Star->resetPos();
        } else {
            Star->Owner().SetActive(true);
        }
    }
    // The first success shows no combo star and each further one adds a star: 3 successes light 2,
    // and the count stops at the length of the list.
    const int shown = std::clamp(succesCount - 1, 0, Count(starsCombo));
    for (int i = 0; i < shown; ++i) {
        if (starsCombo[i]) starsCombo[i]->SetActive(true);
    }
}

void BehaviourHoopV2_Brenx::DestroyStair() {
    if (!listMiddleMesh.empty() && currentMiddleMesh) currentMiddleMesh->SetActive(false);
    // Kept before the hoop leaves its parent, because the module is destroyed further down.
    const Ref<Object> module = Owner().Parent();
    if (particle) {
        // Detached so that the effect outlives the objects it hung on, and removed once it has had
        // time to play.
        particle->Owner().SetParent({});
        particle->Play();
        Destroy(particle->Owner(), kBreakApartSeconds);
    }
    Owner().SetParent({});
    // Without bodies of their own the boards stay fixed to the hoop and tumble with its single
    // body.
    for (const auto& board : listRigidibody) {
        if (board) DestroyComponent(board);
    }
    listRigidibody.clear();

    Body& body = Owner().Get<Body>();
    // The hoop has been held in place until now; a kinematic body would not respond to gravity or
    // to the impulses below.
    body.SetKinematic(false);
    body.UseGravity = true;
    Generator& random = Random();
    body.AddForce(Owner().Forward() * static_cast<float>(random.Int(4, 7)), ForceMode::Impulse);
    const float a = static_cast<float>(random.Int(-2, 2));
    const float b = static_cast<float>(random.Int(-2, 2));
    body.AddTorque(Owner().Right() * a + Owner().Up() * b, ForceMode::Impulse);

    // The hoop is no longer a child at this point, so it survives the module and falls for two
    // seconds more.
    if (module) DestroyNow(module);
    Destroy(Owner(), kBreakApartSeconds);
}

void BehaviourHoopV2_Brenx::Spawn() {
    if (!currentMiddleMesh) return;
    // Saved before the hoop shrinks to nothing, as it is the size to which the last landing lets
    // it grow back.
    const Vector3 scale = Owner().LocalScale();
    Owner().SetLocalScale(0);
    float delay = 0;
    const auto pieces = currentMiddleMesh->Children();
    for (int i = 0; i < Count(pieces); ++i) {
        Object& piece = *pieces[i];
        const float landing = piece.Position().y - kDropHeight;
        piece.SetLocalPosition(piece.LocalPosition() + Vector3(0, kDropHeight, 0));
        // Delays add up, so the pieces come down one after another: the third starts 0.12 to 0.21
        // seconds in.
        delay += Random().Float(0.04f, 0.07f);
        Tween drop = TweenLocalPosition(piece, Axis::Y, landing, kDropSeconds).Delay(delay);
        // The last piece has the longest delay, so its landing means the column is complete.
        if (i + 1 == Count(pieces)) {
            drop.OnComplete(this, [this, scale] { TweenScale(Owner(), scale, kGrowSeconds); });
        }
    }
}

void BehaviourHoopV2_Brenx::ManageParent() {
    // The point is given in the hoop's own space, so its scale and rotation affect where the pivot
    // ends up.
    InsertPivot(Owner().PointToWorld({0, kPivotHeight, 0}));
}

void BehaviourBackHoop_Brenx::OnFirstFrame() {
    if (!parentScript) return;
    // `DestroyStair` removes the bodies collected here when the hoop breaks apart.
    if (const auto body = Owner().Find<Body>()) parentScript->listRigidibody.push_back(body);
}

void BehaviourBackHoop_Brenx::ShakeHoop() {
    // The ordinary hoop takes precedence if both are set; with neither, a hit does nothing.
    if (parentScript) {
        parentScript->shake();
    } else if (parentScriptF) {
        parentScriptF->shake();
    }
}

}
