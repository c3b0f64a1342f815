/*
 * Carries a rider along a curve by distance travelled, simulates its sideways balance and turns
 * both into points, jumps, a fall or a win. On a rail, OnFrame scores and runs Balance, which only
 * marks a lean past the limit; a later OnFrame turns that mark into Fall. Trigger zones and the
 * release of the finger lead to JumpRail, a coroutine during which inAir keeps scoring and
 * balancing off. Victory and Fall both set isDead and stop the session. The HUD receives points
 * only on landing and at the finish.
 */
#include "games/golf_slider/slider/slider_rider.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/golf_slider/golf/ball_common.h"
#include "games/golf_slider/slider/slider_track.h"
#include "kit/palette.h"

namespace recess::golf {
namespace {

// Both limits are in units of balanceValue, which ShowBalance also uses as the model's roll angle.
constexpr float kWellBalanced = 10;
constexpr float kCritical = 20;

// The effect serves as a template: the copy is activated and played by hand, so the template
// itself may stay inactive. The delayed destroy keeps spent copies from piling up.
void CloneAt(const Ref<Object>& effect, Vector3 position) {
    if (!effect) return;
    Object& copy = Copy(*effect, position, kNoRotation);
    copy.SetActive(true);
    for (const auto& particles : copy.FindAllInChildren<ParticleSystem>()) particles->Play();
    Destroy(copy, 2);
}

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

// Truncates rather than rounds, so 39.9 points read as 39.
std::string Whole(float value) {
    return std::to_string(static_cast<long long>(value));
}

std::string Combo(float combo) {
    return "x " + std::to_string(static_cast<int>(combo));
}

/// The feedback manager's text at its template, lowered by `drop`.
void Float(const std::string& text, float drop, float seconds, Color color, float scale) {
    const auto& feedback = FeedbackManager::Instance;
    if (!feedback || !feedback->RichFeedback) return;
    const Object& anchor = feedback->RichFeedback->Owner();
    feedback->Show3DFeedBackScaling(text, anchor.Position() - kUp * drop, Vector3(0), seconds, color, scale,
                                    anchor.Parent());
}

}

void PlayerSliderBehavior::OnFirstFrame() {
    Instance = this;
    TrackRider::Instance = this;
    if (playerModel) m_Animator = playerModel->Find<Animator>();
    actualScore = 0;
    actualCombo = 1;
    Write(comboText, Combo(actualCombo));
    // Balance derives slideSpeed from this base each time it runs, so a later change of pace has
    // to go into startSlideSpeed to last.
    startSlideSpeed = slideSpeed;
}

void PlayerSliderBehavior::StartSlide() {
    isSliding = true;
    if (m_Animator) m_Animator->SetFlag("isSliding", true);
}

// Letting go inside a jump zone is the perfect jump. Outside one it only ends the lean, and
// Balance then eases the rider back towards upright.
void PlayerSliderBehavior::ReleaseSlide() {
    if (canJump && !isDead && !inAir) TryJump(false);
    isSliding = false;
    if (m_Animator) m_Animator->SetFlag("isSliding", false);
}

void PlayerSliderBehavior::SetBalanceDirection(Vector2 dir) {
    // A dead zone: a direction of 0.6 counts as no lean at all, and the animation input is zeroed
    // with it.
    if (-1 < dir.x && dir.x < 1) dir = Vector2(0);
    balancingDirection = dir.x;
    rotationDirectionAnim = dir / 10.f;
}

Vector3 PlayerSliderBehavior::Track(float distance) const {
    return CurveManager_Mopek::Instance->CalcPositionByDistance(distance);
}

void PlayerSliderBehavior::OnFrame() {
    const auto& session = GameManager_Mopek::Instance;
    if (!session || !session->InGame() || isDead) return;
    const float dt = Time::Delta();
    // isFalling comes from the previous Balance. The timer restarts once the lean is back within
    // limits, so only unbroken time outside them counts; at 60 frames a second a single step of
    // about 0.017 is already enough.
    if (isFalling) {
        timerBeforeLoosing += dt;
        if (timerBeforeLoosing > 0.01f) Fall();
    }
    Owner().SetPosition(Track(movePoint) + kUp * 0.5f);
    // Distance advances at half of slideSpeed, so a speed of 10 covers 5 units a second. It also
    // advances during a jump, which is why the rider resumes further along the track after
    // landing.
    movePoint += dt * slideSpeed * 0.5f;
    if (!inAir) {
        if (-kWellBalanced < balanceValue && balanceValue < kWellBalanced) {
            actualScore += 20 * dt;
            // The combo follows the balance while riding, so a 3 earned by a perfect jump drops
            // back to 2 or 1 on the first ridden frame.
            if (actualCombo != 2) PunchCombo(2);
            if (comboGauge) comboGauge->Tint = kit::kGreen;
            comboGaugeValue += 4 * dt;
        } else {
            actualScore += 10 * dt;
            if (actualCombo != 1) PunchCombo(1);
            if (comboGauge) comboGauge->Tint = kit::kRed;
            comboGaugeValue -= dt;
        }
        // Acts only when the state changes; otherwise the vibration and the blinking would restart
        // on each frame spent beyond the limit.
        const bool critical = balanceValue < -kCritical || balanceValue > kCritical;
        if (critical && !isCritical) {
            isCritical = true;
            StartWarning();
        } else if (!critical && isCritical) {
            isCritical = false;
            StopWarning();
        }
        Write(scoreText, Whole(actualScore));
        Balance();
    }
    if (comboGauge) comboGauge->FillAmount = Clamp01(comboGaugeValue / comboGaugeMax);
}

void PlayerSliderBehavior::PunchCombo(float combo) {
    if (comboText) {
        const Ref<Object> text = comboText->Owner();
        // A running punch may have left the text at an odd size, so it is stopped and the scale
        // reset before the next one starts from 1.
        CancelTweens(text);
        text->SetLocalScale(1);
        TweenScale(text, Vector3(combo == 2 ? 1.5f : 0.5f), 0.2f).PingPong(1).Ease(Ease::InOutSine);
    }
    actualCombo = combo;
    Write(comboText, Combo(actualCombo));
}

void PlayerSliderBehavior::Balance() {
    const float p = movePoint;
    const float dt = Time::Delta();
    if (m_Animator) m_Animator->SetFloat("BlendRotation", -rotationDirectionAnim.x);
    // Sideways shift of the track from 2 units behind to 3 ahead, times 10: a shift of 0.5 pushes
    // with 5.
    const float bend = std::clamp((Track(p + 3).x - Track(p - 2).x) * 10, -31.f, 31.f);
    // Height change over the next 5 units sets the pace: a drop of 1 gives 10 + 5 = 15, a climb of
    // 1 gives 5.
    slideSpeed = startSlideSpeed - 5 * (Track(p + 5).y - Track(p).y);
    if (isSliding) {
        balanceValue = Lerp(balanceValue, balancingDirection, Clamp01(rotationSpeed * dt));
    } else {
        balanceValue = Lerp(balanceValue, 0.f, Clamp01(0.8f * rotationSpeed * dt));
    }
    // The push adds up against the pull above. In a steady bend of 20, a held drag of -20 settles
    // at 0, while no touch settles near 20 / 0.8 = 25, past the critical mark. An untouched bend
    // of 31 heads for almost 39 and so crosses the default limit.
    balanceValue += Lerp(0.f, bend, Clamp01(rotationSpeed * dt));

    const float low = balanceSlider ? balanceSlider->Min() : -31;
    const float high = balanceSlider ? balanceSlider->Max() : 31;
    if (balanceValue > high) {
        balanceValue = high;
        isFalling = true;
    } else if (balanceValue < low) {
        balanceValue = low;
        isFalling = true;
    } else {
        isFalling = false;
        timerBeforeLoosing = 0;
    }
    ShowBalance();
    const Vector3 tangent = CurveManager_Mopek::Instance->CalcTangentByDistance(p);
    // A zero tangent has no direction to face, so the previous heading is kept.
    if (Length(tangent) > 0) Owner().Face(tangent);
}

void PlayerSliderBehavior::ShowBalance() {
    if (balanceSlider) balanceSlider->SetValue(-balanceValue);
    if (playerModel) {
        const Vector3 euler = playerModel->LocalEuler();
        playerModel->SetLocalEuler({euler.x, euler.y, balanceValue});
    }
    if (playerCharacterModel) {
        const Vector3 at = playerCharacterModel->LocalPosition();
        // The character shifts against the sign of the lean: a balance of 20 moves it to x = -1.
        // Its height and depth stay untouched.
        playerCharacterModel->SetLocalPosition({-0.05f * balanceValue, at.y, at.z});
    }
}

void PlayerSliderBehavior::TryJump(bool forcedJump) {
    // Without a rail after this one there is nothing to land on.
    if (currentRail + 1 >= static_cast<int>(allRails.size())) return;
    Run(JumpRail(forcedJump));
}

Sequence PlayerSliderBehavior::JumpRail(bool forcedJump) {
    // Clears a pending fall, which OnFrame would otherwise still carry out in mid-air.
    timerBeforeLoosing = 0;
    isFalling = false;
    startPosition = Owner().Position();
    // Only the next rail's z is used; x and y stay as at take-off, and the 1 added puts the
    // landing just past the rail's origin.
    endPosition = {startPosition.x, startPosition.y, allRails[currentRail + 1]->Position().z + 1};
    inAir = true;
    timeStamp = 0;
    SetEmission(sparkParticles, false);
    if (forcedJump) {
        actualCombo = 1;
        VibrationManager::VibrateLight();
    } else {
        CloneAt(perfectParticles, Owner().Position());
        if (comboText) TweenScale(comboText->Owner(), Vector3(1.5f), 0.2f).PingPong(1).Ease(Ease::OutBack);
        // The combo is raised before it multiplies: 100 points at combo 2 become 300. A forced
        // jump leaves the points as they are.
        actualCombo += 1;
        actualScore *= actualCombo;
        Write(scoreText, Whole(actualScore));
        Float("PERFECT !", 0, 0.5f, kWhite, 1);
        Time::SetScale(0.7f);
        if (m_Animator) m_Animator->SetTrigger("inAir");
        VibrationManager::VibrateHeavy();
    }
    Write(comboText, Combo(actualCombo));
    const float span = Distance(endPosition, startPosition);
    // A span of 6 takes 0.56 seconds.
    timeToTravel = 0.5f + 0.01f * span;
    if (scoreText) TweenScale(scoreText->Owner(), Vector3(1.2f), timeToTravel * 0.5f).PingPong(1).Ease(Ease::OutBack);
    TweenValue(Owner(), balanceValue, 0, 1).Ease(Ease::OutBack).OnUpdate(this, [this](float value) {
        balanceValue = value;
        ShowBalance();
    });
    if (!forcedJump && playerModel) {
        const float turn = Random().Chance(0.5f) ? 180.f : -180.f;
        // One way takes 0.48 of the flight, so turning out and back fills 0.96 of it and ends just
        // before landing.
        TweenLocalEuler(playerModel, {0, turn, 0}, 1.2f * 0.4f * timeToTravel).PingPong(1).Ease(Ease::InOutSine);
    }

    const float height = forcedJump ? 0.1f : 0.2f;
    while (timeToTravel - timeStamp > 0) {
        const float share = timeStamp / timeToTravel;
        // A straight line plus half a sine wave: a span of 6 peaks 1.2 units up when perfect and
        // 0.6 when forced.
        Owner().SetPosition(Lerp(startPosition, endPosition, share) +
                            kUp * (span * height * std::sin(kPi * Clamp01(share))));
        timeStamp += Time::Delta();
        // The wait hands control back between steps; without it the whole flight would run within
        // one frame.
        co_await Seconds(0.001f);
    }

    CloneAt(landParticles, Owner().Position());
    // The points must be banked before the next lines clear them for the new rail.
    if (HudManager_Mopek::Instance) HudManager_Mopek::Instance->UpdateActualScoreDisplayerText(actualScore);
    actualScore = 0;
    Write(scoreText, "0");
    SetEmission(sparkParticles, true);
    inAir = false;
    ++currentRail;
    Time::SetScale(1);
    if (playerModel) playerModel->SetRotation(kNoRotation);
    Owner().SetRotation(kNoRotation);
    balanceValue = balancingDirection = 0;
    isFalling = false;
    timerBeforeLoosing = 0;
}

void PlayerSliderBehavior::Victory() {
    // A rider finishes once, and a finished run cannot fall any more.
    if (isDead || m_Finished) return;
    // isDead follows only when the closing spin is over, so this flag is what blocks a second win
    // during the spin.
    m_Finished = true;
    isFalling = false;
    timerBeforeLoosing = 0;
    Log::Info("VICTORY !");
    actualScore *= actualCombo;
    Write(scoreText, Whole(actualScore));
    if (HudManager_Mopek::Instance) HudManager_Mopek::Instance->SetFinalScore(actualScore);
    // Stops scoring and balancing during the spin, while OnFrame still moves the rider along the
    // track.
    inAir = true;
    if (m_Animator) m_Animator->SetTrigger("victory");
    if (FeedbackManager::Instance) FeedbackManager::Instance->PlayExplosion(Owner().Position());
    Float("VICTORY !", 0.5f, 1, kit::kRed, 1.5f);
    const auto finish = [this] {
        isDead = true;
        SetEmission(speedParticles, false);
        SetEmission(sparkParticles, false);
        GameManager_Mopek::Instance->StopSession(true);
        inAir = false;
    };
    if (playerModel) {
        TweenLocalEuler(playerModel, {0, 900, 0}, 0.5f).Ease(Ease::OutBack).OnComplete(this, finish);
    } else {
        finish();
    }
    VibrationManager::VibrateSuccess();
}

void PlayerSliderBehavior::Fall() {
    // Set first, so that later frames return early and the fall cannot start twice.
    isDead = true;
    SetEmission(speedParticles, false);
    SetEmission(sparkParticles, false);
    if (!playerModel) {
        GameManager_Mopek::Instance->StopSession(false);
        return;
    }
    const Ref<Object> model = playerModel;
    // The roll goes to three times the lean: from 31 it ends at 93 degrees.
    TweenLocalEuler(model, {0, 0, 3 * balanceValue}, 0.3f).Ease(Ease::InOutSine).OnComplete(this, [this, model] {
        CloneAt(fallParticles, model->Position());
        VibrationManager::VibrateFailure();
    });
    const float side = balanceValue < 0 ? -1.f : 1.f;
    // The model sinks while drifting forward and to the side it leaned to, and the session is lost
    // only when the sinking ends. At speed 10 the drift is 1 unit a second forward and 0.5
    // sideways.
    TweenLocalPosition(model, Axis::Y, -20, 1)
        .OnUpdate(this,
                  [this, model, side](float) {
                      const Vector3 drift =
                          model->Forward() * (slideSpeed * 0.1f) - Owner().Right() * (side * slideSpeed * 0.05f);
                      model->Move(drift * Time::Delta());
                  })
        .OnComplete(this, [] { GameManager_Mopek::Instance->StopSession(false); });
}

void PlayerSliderBehavior::StartWarning() {
    VibrationManager::VibrateLight();
    if (!warningLogo) return;
    const Ref<Image> logo = warningLogo;
    // Repeats without end until StopWarning cancels it, which works because the tween is tied to
    // the logo's object.
    TweenValue(logo->Owner(), 0, 1, 0.5f).PingPong().Ease(Ease::InOutSine).OnUpdate(logo, [logo](float v) {
        logo->Tint = logo->Tint.WithAlpha(1 - v);
    });
}

void PlayerSliderBehavior::StopWarning() {
    VibrationManager::VibrateLight();
    if (!warningLogo) return;
    CancelTweens(warningLogo->Owner());
    warningLogo->Tint = warningLogo->Tint.WithAlpha(0);
}

void PlayerSliderBehavior::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("EndLine")) canJump = true;
    if (other.Owner().HasTag("Finish")) Victory();
}

void PlayerSliderBehavior::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag("EndLine")) return;
    canJump = false;
    // Still on the rail when leaving the zone means the finger was not released in time, so the
    // plain jump follows. After a perfect jump inAir blocks this, and a second jump with it.
    if (!isDead && !inAir) {
        TryJump(true);
        isSliding = false;
    }
}

}
