/*
 * Takes a ball through rest, flight and the end of a throw. RestPos brings it to posZeroLocal,
 * StartInactif then runs the idle bob and spin, and StopInatctif ends them and restores the pose.
 * In flight, contacts and triggers collect stars, note rim touches and detect the ground, while
 * OutOfBounds_Brenx does the same job for walls. Both endings clear ballThrow, so that one throw
 * is settled once, and usually hand GameManager_Brenx either this ball's body to use again or an
 * empty reference. The flags wasGoal and outofGame decide which, and RestPos(true) resets them.
 */
#include "games/basketball/hoop_tower/ball.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/hoop.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"
#include "games/basketball/hoop_tower/star.h"
#include "games/basketball/stars_manager.h"
#include "services/challenges/challenge_manager.h"

namespace recess::hoop_tower {
namespace {

constexpr float kBobHeight = 0.3f;
constexpr float kBobSeconds = 1;
constexpr Vector3 kIdleSpin{120, 90, 180};
constexpr float kIdleSpinSeconds = 3;
constexpr float kBackAfterThrowSeconds = 0.6f;
constexpr float kBackAfterTouchSeconds = 0.25f;
constexpr float kBounceEffectSeconds = 1;
constexpr int kFireComboForKey = 2;

// Challenges compare these names as exact text, so a renamed event has to change there too.
// Without a manager the event is dropped.
void Dispatch(const std::string& event) {
    if (ChallengeManager::Instance) ChallengeManager::Instance->DispatchChallengeEvent(event, 0);
}

void Play(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void Stop(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Stop();
}

/// Replaces what hangs below `holder` by a copy of `look`, if there is one.
void Hang(const Ref<Object>& holder, const Ref<Object>& look) {
    if (!holder) return;
    DestroyChildren(*holder);
    if (look) Copy(*look, holder).SetActive(true).SetLocalPosition(Vector3(0));
}

}

// A kinematic body means the ball is being carried. The result is also empty for a collider
// without a body or a body without this component, so callers must test it.
Ref<BehaviourBall_Brenx> BehaviourBall_Brenx::InFlight(const Collider& collider) {
    const Ref<Body> body = collider.AttachedBody();
    if (!body || body->IsKinematic()) return {};
    return body->Owner().Find<BehaviourBall_Brenx>();
}

void BehaviourBall_Brenx::OnFrame() {
    // For trying the fire look out.
    if (Input::KeyPressed(Key::A)) SetComboBall(kFireComboForKey);
}

void BehaviourBall_Brenx::ApplyCustomization() {
    const Ref<VelkorCustomization> look = VelkorCustomization::Instance;
    if (!look || !m_MeshRenderer) return;
    look->Dress(*m_MeshRenderer, *OverrideModelParent, kDefaultLayer);
    Hang(parentParticules, look->currentParticuleEffect);
    Hang(parentTrail, look->currentTrail);
    // The look is dressed first and the fire laid over it. One is passed because the exact level
    // is not kept, and any positive level has the same effect.
    if (isOnComboMax) SetComboBall(1);
}

// Only the sign of the level matters: 1 and 5 both light the fire, 0 puts it out. A look with its
// own model keeps its material and mesh, and shows the combo through the particles and FireFX
// alone.
void BehaviourBall_Brenx::SetComboBall(int comboLevel) {
    isOnComboMax = comboLevel > 0;
    const Ref<VelkorCustomization> look = VelkorCustomization::Instance;
    const bool ownModel = look && look->OverrideBallModel;
    if (isOnComboMax) {
        Stop(darkSmokeParticles);
        Play(fireParticles);
        if (!ownModel && m_MeshRenderer) {
            m_MeshRenderer->SetMaterial(FireMat);
            m_MeshRenderer->Shape = FireMash;
        }
    } else {
        Stop(smokeParticles);
        Stop(darkSmokeParticles);
        Stop(fireParticles);
        if (!ownModel && look && m_MeshRenderer) {
            m_MeshRenderer->SetMaterial(look->BallMaterial);
            m_MeshRenderer->Shape = look->CurrentMesh();
        }
    }
    if (FireFX) FireFX->SetActive(isOnComboMax);
}

void BehaviourBall_Brenx::RestPos(bool wasThrow) {
    // A return after a throw clears the flags so that the next throw is judged afresh. After a
    // mere touch they stay as they are.
    if (wasThrow) {
        wasGoal = false;
        outofGame = false;
        perfectHoop = true;
    }
    CancelTweens(Owner());
    // Idling waits for the arrival, because the bob is measured from the height the ball has when
    // it starts.
    TweenLocalPosition(Owner(), posZeroLocal, wasThrow ? kBackAfterThrowSeconds : kBackAfterTouchSeconds)
        .Ease(Ease::OutBack)
        .OnComplete(this, &BehaviourBall_Brenx::StartInactif);
}

void BehaviourBall_Brenx::StartInactif() {
    // Without this test a second return would start another bob and spin, and the new ids would
    // overwrite those needed to cancel the first pair.
    if (!inactif) return;
    ballThrow = false;
    inactif = false;
    rotSave = Owner().Rotation();
    // The bob swings between the present height and 0.3 above it: from y = -1 it goes up to -0.7
    // and back.
    m_Bob = TweenLocalPosition(Owner(), Axis::Y, Owner().LocalPosition().y + kBobHeight, kBobSeconds)
                .Ease(Ease::InOutSine)
                .PingPong();
    Spin();
}

// Each turn starts the next from the angles just reached, which gives a steady 40, 30 and 60
// degrees per second about the three axes. m_Spin is renewed every time, so cancelling it stops
// the turn that is running.
void BehaviourBall_Brenx::Spin() {
    m_Spin = TweenLocalEuler(Owner(), Owner().LocalEuler() + kIdleSpin, kIdleSpinSeconds)
                 .OnComplete(this, &BehaviourBall_Brenx::Spin);
}

void BehaviourBall_Brenx::StopInatctif() {
    if (inactif) return;
    CancelTween(m_Bob);
    CancelTween(m_Spin);
    // The bob may be cut off anywhere in its swing, so the ball is snapped back to its rest
    // position and to the rotation saved before the spin.
    Owner().SetLocalPosition(posZeroLocal);
    Owner().SetRotation(rotSave);
    inactif = true;
}

void BehaviourBall_Brenx::OnContactEnter(const Contact& contact) {
    VibrationManager::VibrateLight();
    if (contact.Other.HasTag("BackHoop")) {
        if (const auto board = contact.Other.Find<BehaviourBackHoop_Brenx>()) board->ShakeHoop();
        if (bouncessBack) {
            // A copy plays at the first contact point and is destroyed after a second, which
            // leaves the template free for the next hit.
            Object& effect = Copy(bouncessBack->Owner(), contact.Points.front().Position, kNoRotation);
            effect.SetActive(true);
            effect.Get<ParticleSystem>().Play();
            Destroy(effect, kBounceEffectSeconds);
        }
    }
    // The rim's tag is read from the collider that was hit, the backboard's from contact.Other.
    // One touch spoils the perfect dunk until RestPos(true).
    if (contact.OtherCollider.HasTag("HoopCircle")) perfectHoop = false;
}

void BehaviourBall_Brenx::OnTriggerEnter(Collider& other) {
    // The ground counts only during a throw; a ball that has already been settled may roll on it
    // freely.
    if (other.HasTag("Ground") && ballThrow) return BallOutOfBounds();
    if (other.HasTag("Star")) Collect(other.Owner());
}

void BehaviourBall_Brenx::Collect(Object& star) {
    const Ref<BehaviourStar_Brenx> behaviour = star.Find<BehaviourStar_Brenx>();
    // A star that is already shrinking into a ball pays no more.
    if (!behaviour || !behaviour->Disable(Owner().Position())) return;
    Play(behaviour->CollectParticles);
    if (basketball::StarsManager::Instance) basketball::StarsManager::Instance->AddStar(1);
    Dispatch("starCollected");
    VibrationManager::VibrateMedium();
}

// A ball that scored, or one thrown before the first dunk of the level, goes back to the game as
// the same object and costs nothing. With countHoop at 3 and no goal, the throw is a miss: the
// feedback shows, a burning combo breaks, the ball is destroyed and an empty reference asks for
// the next one.
void BehaviourBall_Brenx::BallOutOfBounds() {
    GameManager_Brenx& game = *GameManager_Brenx::Instance;
    const bool noDunkYet = LevelManagerCylindre_Brenx::Current().countHoop == 0;
    if (wasGoal || noDunkYet) {
        if (noDunkYet) Dispatch("missed");
        ballThrow = false;
        game.PassNextBall(Owner().Get<Body>());
        return;
    }
    Dispatch("missed");
    FeedbackManager::Instance->Show3DFeedBack("Ball OUT !", Owner().Position(), {0, 1, -1}, 0.5f, kWhite, 0.3f);
    if (isOnComboMax) game.BreakCombo();
    ballThrow = false;
    Destroy(Owner());
    game.PassNextBall({});
    // BallOut is reported only if this ball was not already counted.
    if (!outofGame) {
        outofGame = true;
        game.BallOut(true, false);
    }
}

void BehaviourBall_Brenx::ActivateTrail(bool display) {
    if (parentParticules) parentParticules->SetActive(display);
}

void BehaviourBall_Brenx::DestroyBall() {
    Destroy(Owner());
}

void OutOfBounds_Brenx::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("BasketBall")) return;
    const Ref<BehaviourBall_Brenx> ball = contact.Other.Find<BehaviourBall_Brenx>();
    if (!ball || !ball->ballThrow) return;
    GameManager_Brenx& game = *GameManager_Brenx::Instance;
    // Cleared before any outcome is chosen, so further contacts with a wall stop at the test
    // above.
    ball->ballThrow = false;
    // A ball that scored comes back, as it would from the ground.
    if (ball->wasGoal) return game.PassNextBall(ball->Owner().Get<Body>());
    // This throw was already counted, so the ball is removed without a second BallOut.
    if (ball->outofGame) return ball->DestroyBall();
    ball->outofGame = true;
    game.BallOut(true, false);
    // A burning ball is handed back as the same object; a plain one is replaced and destroyed.
    if (ball->isOnComboMax) {
        game.PassNextBall(ball->Owner().Get<Body>());
    } else {
        game.PassNextBall({});
        ball->DestroyBall();
    }
}

}
