/*
 * Carries the level, the gauge and the result of a point to the screens: UIManager_T looks a panel
 * up by name and passes the call on, or does nothing when none is found. The tweens are unscaled,
 * so a change of the game's time scale leaves their speed alone. Both result panels refuse presses
 * until canClick is set, then call Restart, which brings the title back.
 */
#include "games/fruit_tennis_sheep/tennis/panels.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"

namespace recess::tennis {
namespace {

constexpr float kGaugeSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;

Tween PulseForever(ObjectArg object) {
    return TweenScale(object, Vector3(1.1f), kPulseSeconds).PingPong(0);
}

Tween PopTo(ObjectArg object, float scale, float seconds) {
    return TweenScale(object, Vector3(scale), seconds).Ease(Ease::OutBack);
}

}

// The router

void UIManager_T::SetJaugeGigaFrappe(float value) {
    if (auto* panel = Find<PanelGamePlay_T>(UIPanelName::GAMEPLAY)) panel->SetValueGigaFrappe(value);
}

void UIManager_T::InitSuccess() {
    if (auto* panel = Find<PanelSuccess_T>(UIPanelName::LEVEL_SUCCESS)) panel->InitSuccess();
}

void UIManager_T::InitGameOver() {
    if (auto* panel = Find<PanelGameOver_T>(UIPanelName::GAME_OVER)) panel->InitGameOver();
}

void UIManager_T::SetLevel(int lvl) {
    if (auto* panel = Find<PanelMenu_T>(UIPanelName::TITLE_SCREEN)) panel->SetTitleLevel(lvl);
}

// The title

void PanelMenu_T::OnFirstFrame() {
    if (tutoFinger) {
        // The finger first moves to x 200 in half a second, then swings between there and -150,
        // one second each way.
        TweenLocalPosition(tutoFinger, Axis::X, 200, 0.5f)
            .Ease(Ease::InOutQuad)
            .Unscaled()
            .OnComplete(*this, [finger = tutoFinger] {
                if (finger) TweenLocalPosition(finger, Axis::X, -150, 1).Ease(Ease::InOutQuad).Unscaled().PingPong(0);
            });
    }
    if (textTuto) PulseForever(textTuto).Unscaled();
}

void PanelMenu_T::SetTitleLevel(int lvl) {
    if (textLevel) textLevel->Text = "Level " + std::to_string(lvl);
}

// The gauge

void PanelGamePlay_T::SetValueGigaFrappe(float value) {
    // Only the top is capped: a gauge of 1.25 is shown as 1 and counts as full below.
    const float v = std::min(value, 1.f);
    if (jauge) {
        TweenValue(*jauge, jauge->FillAmount, v, kGaugeSeconds).Unscaled().OnUpdate(*this, [this](float t) {
            UpdateValue(t);
        });
    }
    // Falling below full ends the pulse at once, before the fill has run down. The scale is reset
    // because the pulse can be cut off anywhere up to 1.1.
    if (v < 1 && pulseId != kNoTween) {
        CancelTween(pulseId);
        pulseId = kNoTween;
        if (jaugeObj) jaugeObj->SetLocalScale(1);
        if (particle) particle->Stop();
    }
}

void PanelGamePlay_T::UpdateValue(float t) {
    if (!jauge) return;
    jauge->FillAmount = t;
    // The pulse and the particles wait until the drawn fill arrives at 1, not until the value is
    // set. pulseId keeps later updates from starting a second pulse.
    if (jauge->FillAmount < 1) return;
    if (jaugeObj && pulseId == kNoTween) pulseId = PulseForever(jaugeObj).Unscaled();
    if (particle && !particle->IsPlaying()) particle->Play();
}

// The lost point

void PanelGameOver_T::InitGameOver() {
    if (title) PopTo(title, 1, 0.2f).Unscaled();
    if (canRetry) canRetry->SetLocalScale(0);
    // Presses stay locked for this delay plus the prompt's 0.2 second pop.
    CallAfter("CanClickFunction", timeTORetry, &PanelGameOver_T::CanClickFunction);
}

void PanelGameOver_T::CanClickFunction() {
    if (!canRetry) {
        canClick = true;
        return;
    }
    PopTo(canRetry, 1, 0.2f).Unscaled().OnComplete(*this, [this] { canClick = true; });
}

void PanelGameOver_T::OnPress(const PointerEvent&) {
    if (!canClick) return;
    GameManager_T::Instance()->Restart(false);
    if (title) title->SetLocalScale(0);
    canClick = false;
}

// The won point

void PanelSuccess_T::OnFirstFrame() {
    HideTexts();
}

void PanelSuccess_T::HideTexts() {
    for (const auto& text : {GameText, SetText, AndMatchText, retryText})
        if (text) text->SetLocalScale(0);
}

// Each finished pop starts the next, so presses count after 3 x 0.3 = 0.9 seconds, just as the
// prompt begins to appear.
void PanelSuccess_T::InitSuccess() {
    canClick = false;
    HideTexts();
    PopTo(GameText, 1, 0.3f).Unscaled().OnComplete(*this, [this] {
        PopTo(SetText, 1, 0.3f).Unscaled().OnComplete(*this, [this] {
            PopTo(AndMatchText, 1, 0.3f).Unscaled().OnComplete(*this, [this] {
                canClick = true;
                PopTo(retryText, 1, 0.5f).Unscaled();
            });
        });
    });
}

void PanelSuccess_T::OnPress(const PointerEvent&) {
    if (!canClick) return;
    GameManager_T::Instance()->Restart(true);
    // Locked again so that a second press cannot raise the level twice.
    canClick = false;
    HideTexts();
}

}
