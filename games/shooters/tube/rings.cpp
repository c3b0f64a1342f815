/*
 * Runs the obstacles of the tube game: rings whose parts lose life to hits, and the wall of blocks
 * past the end line. Hits enter at GetTouch, which scores them and leads to Dead; a ring part may
 * then call killOther on its ring, which strikes the neighbours a moment later through GetTouch
 * again. Blocks report their death to the end line, which ends the level when the last is gone or
 * one second after the ship crosses. Initialize has to come before hits, because it sets the life,
 * the colour marks and the parent that Dead calls.
 */
#include "games/shooters/tube/rings.h"

#include <cmath>
#include <limits>

#include "engine/core/scene.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/camera/camera_feedback.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/tube/ship.h"
#include "games/shooters/tube/tube_game.h"

namespace recess::tube {
namespace {

constexpr float kRemoveAfter = 3;
constexpr float kChainDelay = 0.1f;

// Converts to int and stops at the largest one. The test is negated so that NaN, which is not less
// than anything, also gives the maximum and never reaches the cast.
int Saturated(double value) {
    constexpr double kMost = std::numeric_limits<int>::max();
    if (!(value < kMost)) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int CurrentLevel() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
}

void Paint(const Ref<MeshRenderer>& renderer, Color color) {
    if (!renderer) return;
    Material& material = renderer->OwnMaterial();
    material.Tint = color;
    material.SetColor("_Color", color);
}

// Gives a part its own material, so painting it leaves matObj as it was. The end blocks of the
// tube scene set no matObj and start from the white one.
MaterialPtr CopyOf(const MaterialPtr& original) {
    return original ? std::make_shared<Material>(*original) : MakeMaterial(kWhite);
}

}

// At level 3 with a basic life of 10 and a difficulty of 1.5, f is 2.25 and low is 22.5, so the
// marks are 23 and 90: each is rounded up by itself. Levels of 1 or less keep f at 1, and the loop
// stops once f has overflowed to infinity.
LifeMarks PartLifeMarks(int level, int basicLife, float difficulty) {
    float f = 1;
    for (int i = 1; i < level && std::isfinite(f); ++i) f *= difficulty;
    const float low = f * static_cast<float>(basicLife);
    return {Saturated(std::ceil(static_cast<double>(low))), Saturated(std::ceil(static_cast<double>(low * 4)))};
}

// Needs at least one form. One part is drawn at random and the flags give it its role: the star,
// the sole part left showing, or the weak one that gives a way through. The star flag wins if both
// flags are set.
void BehaviourObstacles_Felmi::Initialize(bool isPart4, bool star, bool isInterObstacle) {
    Owner().TurnAbout(Owner().Forward(), static_cast<float>(Random().Int(0, 360)));
    for (const auto& form : forms) form->SetActive(false);
    activeForm = isPart4 ? forms.front() : forms[Random().Int(0, Count(forms))];
    activeForm->SetActive(true);
    parts = activeForm->FindAllInChildren<BehaviourParts_Felmi>();
    const int chosen = Random().Int(0, Count(parts));
    for (int j = 0; j < Count(parts); ++j) {
        BehaviourParts_Felmi& part = *parts[j];
        if (star) {
            part.Initialize(*this, maxLife, j, j == chosen, false);
        } else if (isInterObstacle) {
            part.Initialize(*this, maxLife, j, false, j != chosen);
            if (j != chosen) part.Owner().SetActive(false);
        } else {
            part.Initialize(*this, maxLife, j, false, j == chosen);
        }
    }
}

// Holds one request at a time: another death within the delay replaces the sender and starts the
// wait again.
void BehaviourObstacles_Felmi::killOther(BehaviourParts_Felmi& currentSender, int _index, int maxLife) {
    delayedKillOtherSender = currentSender;
    delayedKillOtherIndex = _index;
    delayedKillOtherMaxLife = maxLife;
    CancelCalls("delayedKillOther");
    CallAfter("delayedKillOther", kChainDelay, &BehaviourObstacles_Felmi::delayedKillOther);
}

void BehaviourObstacles_Felmi::delayedKillOther() {
    // Dead parts keep their place in the list, so indexes still name neighbours.
    auto alive = [this](int i) { return parts[i] && !parts[i]->isDead; };
    switch (destruction) {
        case typeDestruction::Alone: return;
        case typeDestruction::All:
            // Dead(false) keeps these deaths from asking the ring for another round.
            for (int i = 0; i < Count(parts); ++i) {
                if (parts[i] != delayedKillOtherSender && alive(i)) parts[i]->Dead(false);
            }
            return;
        case typeDestruction::Side: {
            // The blow equals the starting life of the dead part: one that began with 23 leaves a
            // neighbour of 40 with 17, while a neighbour of 20 dies and passes the chain on. With
            // four parts, index 0 strikes 3 and 1; if 1 is gone, right becomes 0, the sender
            // itself, which is dead and takes nothing.
            const int index = delayedKillOtherIndex, last = Count(parts) - 1;
            // Each side falls back to the far end of the list when its neighbour is gone.
            const int left = index > 0 && alive(index - 1) ? index - 1 : last;
            if (alive(left)) parts[left]->GetTouch(delayedKillOtherMaxLife, false);
            const int right = index != last && alive(index + 1) ? index + 1 : 0;
            if (alive(right)) parts[right]->GetTouch(delayedKillOtherMaxLife, false);
            return;
        }
    }
}

void BehaviourParts_Felmi::Initialize(BehaviourObstacles_Felmi& _scriptParent, Vector2 _obstacleLifeAmplitude,
                                      int _index, bool star, bool low) {
    scriptParent = _scriptParent;
    indexPart = _index;
    partLifeAmplitude = _obstacleLifeAmplitude;
    const auto gm = GameManager_Felmi::Instance();
    if (m_renderer) m_renderer->SetMaterial(CopyOf(matObj));
    const LifeMarks marks = PartLifeMarks(CurrentLevel(), gm->ShipBasicDPO, gm->LevelDifficultyMultiplier);
    tmpMinLife = marks.Low;
    tmpMaxLife = marks.High;
    int life = 0;
    // With marks of 23 and 90, a star or weak part gets 20 to 23 and the others 23 to 98, as the
    // upper bound of Int is left out. The sum is made in double and then saturated, so it cannot
    // overflow.
    if (star || low) {
        life = tmpMinLife - Random().Int(0, 4);
    } else {
        const double r = Random().Float(0.25f, 1);
        life = Saturated(std::ceil(r * tmpMaxLife) + Random().Int(0, 9));
    }
    lifeMax = life;
    isStar = star;
    if (starSprite) starSprite->SetActive(star);
    // Comes last because it paints the material and picks the colour from the marks set above.
    SetLife(life);
}

void BehaviourParts_Felmi::GetTouch(Vector3 hitPosition, int power, bool earnMoney) {
    if (isIndestructible || BehaviourShip_Felmi::Instance()->isDead) return;
    const auto gm = GameManager_Felmi::Instance();
    if (static_cast<std::int64_t>(currentLife) - power > 0) {
        if (earnMoney && FeedbackManager::Instance) {
            // A zero position stands for "not given", as the shorter overload passes it, and the
            // text then appears at the part.
            const Vector3 at = hitPosition == Vector3(0) ? Owner().Position() : hitPosition;
            FeedbackManager::Instance->Show3DRichFeedback("+$" + std::to_string(power), at + Vector3(0, 2, -1), 0.3f);
        }
        if (hitParticles) hitParticles->Emit(std::min(power, 25));
        CancelTween(idTween);
        if (earnMoney) {
            idTween = TweenScale(Owner(), {1.15f, 1.15f, 1}, 0.05f).OnComplete(*this, &BehaviourParts_Felmi::Down);
            SetLife(currentLife - power);
            gm->ManagerScoreGame(power, false);
        } else {
            idTween = TweenScale(Owner(), {0.85f, 0.85f, 1}, 0.25f)
                          .Ease(Ease::OutBack)
                          .OnComplete(*this, &BehaviourParts_Felmi::Down);
            SetLife(currentLife - power);
        }
        return;
    }
    // Scored before SetLife clears it: a hit of 10 on a part with 3 left earns 3.
    if (earnMoney) gm->ManagerScoreGame(currentLife, false);
    SetLife(0);
    Dead(true);
    if (isStar) gm->FuryMode();
}

void BehaviourParts_Felmi::Down() {
    idTween = TweenScale(Owner(), Vector3(1), 0.05f);
}

void BehaviourParts_Felmi::InitialiseIndestructible() {
    isIndestructible = true;
    if (m_renderer) m_renderer->SetMaterial(CopyOf(matObj));
    if (starSprite) starSprite->SetActive(false);
    if (textLife) textLife->Text = "NO";
    Paint(m_renderer, kBlack);
}

void BehaviourParts_Felmi::SetLife(int _currentLife) {
    currentLife = _currentLife;
    if (textLife) textLife->Text = ValueConvertor::ConvertDoubleToString(currentLife);
    const Color color = GetColor(currentLife);
    Paint(m_renderer, color);
    // The sparks take the part's colour.
    if (hitParticles) hitParticles->StartColor = color;
}

Color BehaviourParts_Felmi::GetColor(double palier) const {
    const Gradient& grad = GameManager_Felmi::Instance()->grad;
    // Life may start above the high mark, so both ends are clamped. Between them the share is of
    // the high mark: 45 of 90 gives 0.5. If both marks are zero, one of these returns is taken and
    // nothing is divided by zero.
    if (palier >= tmpMaxLife) return grad.At(1);
    if (palier <= tmpMinLife) return grad.At(0);
    return grad.At(static_cast<float>(palier / tmpMaxLife));
}

// `first` is true for a death by GetTouch, which sets off the ring's reaction, the shake and the
// vibration. The object outlives its hidden body by kRemoveAfter so that the explosion can play.
void BehaviourParts_Felmi::Dead(bool first) {
    isDead = true;
    if (part) part->SetActive(false);
    if (textLife) textLife->Owner().SetActive(false);
    if (explosionParticles) explosionParticles->Play();
    Destroy(Owner(), kRemoveAfter);
    if (!first) return;
    scriptParent->killOther(*this, indexPart, lifeMax);
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
    VibrationManager::VibrateHeavy();
}

void BehaviourParts_Felmi::OnTriggerEnter(Collider& other) {
    if (isDead || !other.Owner().HasTag("Player")) return;
    const auto ship = other.Owner().FindInParents<BehaviourShip_Felmi>();
    if (!ship || ship->isDead) return;
    if (!ship->ShieldActivate) {
        GameManager_Felmi::Instance()->Die();
        ship->Die();
        return;
    }
    // A shielded ship breaks this part alone, without score or chain, but a star still starts the
    // fury.
    Dead(false);
    if (isStar) GameManager_Felmi::Instance()->FuryMode();
}

void BehaviourPartsFinal_Felmi::Initialize(BehaviourEndLine_Felmi& _scriptParent, bool _isStar) {
    scriptParent = _scriptParent;
    if (m_renderer) m_renderer->SetMaterial(CopyOf(matObj));
    const auto level = static_cast<float>(std::max(1, CurrentLevel()));
    const float share = _isStar ? 0.5f : 3;
    // With maxLife {1, 2} at level 10, a plain block gets marks 31 and 63 and the star 6 and 13.
    // The added maxLife keeps the star at 1 or more at level 1, where its truncated share is 0.
    tmpMinLife = SaturatingAdd(Saturated(std::trunc(maxLife.x * level * share)), static_cast<int>(maxLife.x));
    tmpMaxLife = SaturatingAdd(Saturated(std::trunc(maxLife.y * level * share)), static_cast<int>(maxLife.y) + 1);
    isStar = _isStar;
    if (starSprite) starSprite->SetActive(_isStar);
    SetLife(Random().Int(tmpMinLife, tmpMaxLife));
}

// The test for life above zero also keeps later hits on a dead block from reaching BlockDestroy
// and counting it twice.
void BehaviourPartsFinal_Felmi::GetTouch(Vector3, double power) {
    // A block that was never set up has no end section to tell.
    if (isIndestructible || !scriptParent || currentLife <= 0) return;
    const auto gm = GameManager_Felmi::Instance();
    if (currentLife - power > 0) {
        CancelTween(idTween);
        idTween = TweenScale(Owner(), Vector3(1.1f), 0.05f).OnComplete(*this, &BehaviourPartsFinal_Felmi::Down);
        SetLife(currentLife - power);
        gm->ManagerScoreGame(power, false);
        return;
    }
    gm->ManagerScoreGame(currentLife, false);
    SetLife(0);
    Dead();
    if (isStar) gm->FuryModeEnd();
}

void BehaviourPartsFinal_Felmi::Down() {
    idTween = TweenScale(Owner(), Vector3(1), 0.05f);
}

void BehaviourPartsFinal_Felmi::SetLife(double _currentLife) {
    currentLife = _currentLife;
    if (textLife) textLife->Text = ValueConvertor::ConvertDoubleToString(currentLife);
    Paint(m_renderer, GetColor(currentLife));
}

Color BehaviourPartsFinal_Felmi::GetColor(double palier) const {
    const Gradient& grad = GameManager_Felmi::Instance()->grad;
    if (palier > tmpMaxLife) return grad.At(1);
    // The divisor is at least 1, so a block without marks does not divide by zero.
    return grad.At(static_cast<float>(palier / std::max(1, tmpMaxLife)));
}

void BehaviourPartsFinal_Felmi::Dead() {
    if (part) part->SetActive(false);
    if (textLife) textLife->Owner().SetActive(false);
    if (explosionParticles) explosionParticles->Play();
    Destroy(Owner(), kRemoveAfter);
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
    VibrationManager::VibrateHeavy();
    scriptParent->BlockDestroy();
}

void BehaviourEndLine_Felmi::OnFirstFrame() {
    if (FinalTarget) FinalTarget->SetLocalScale(0);
    currentCountBlock = Count(listParts);
}

void BehaviourEndLine_Felmi::InitParts() {
    const int star = Random().Int(0, Count(listParts));
    for (int i = 0; i < Count(listParts); ++i) listParts[i]->Initialize(*this, i == star);
}

void BehaviourEndLine_Felmi::OnTriggerEnter(Collider& other) {
    if (entered || !other.Owner().HasTag("Player")) return;
    const auto ship = other.Owner().FindInParents<BehaviourShip_Felmi>();
    if (!ship || ship->isDead) return;
    // Set after the checks, so a dead ship does not use up the one crossing that counts.
    entered = true;
    ship->FlyingAway();
    CallAfter("DisplaySuccess", 1, &BehaviourEndLine_Felmi::DisplaySuccess);
}

void BehaviourEndLine_Felmi::BlockDestroy() {
    // Counts down from the number taken on the first frame: three blocks give 2, 1, 0, and success
    // comes at 0.
    if (--currentCountBlock > 0) return;
    GameManager_Felmi::Instance()->DisplaySuccessLevel();
    BehaviourShip_Felmi::Instance()->CancelMovement();
}

void BehaviourEndLine_Felmi::DisplaySuccess() {
    GameManager_Felmi::Instance()->DisplaySuccessLevel();
}

}
