/*
 * Passes the game's values to the sheep panels and runs their small animations. The router looks
 * up each panel by name and type, and a call for a panel that is not found is dropped. The title,
 * game over and success animations use unscaled time, so they keep their pace when game time is
 * slowed or stopped. The two end panels accept a tap only after their animations have finished.
 */
#include "games/fruit_tennis_sheep/sheep/panels.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"

namespace recess::sheep {
namespace {

constexpr float kPopSeconds = 0.5f;

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}

// The router

void HUDManager_Hinto::InitPourcent(float step1, float step2, float step3) {
    if (auto* panel = Find<HUDGamePlay_Hinto>(UIPanelName::GAMEPLAY)) panel->InitPourcent(step1, step2, step3);
}

void HUDManager_Hinto::SetProgressStar(float fraction) {
    if (auto* panel = Find<HUDGamePlay_Hinto>(UIPanelName::GAMEPLAY)) panel->setProgressStar(fraction);
}

void HUDManager_Hinto::SetSpriteSpeed(bool on) {
    if (auto* panel = Find<HUDGamePlay_Hinto>(UIPanelName::GAMEPLAY)) panel->SetSpriteSpeed(on);
}

void HUDManager_Hinto::InitValueGameOver() {
    if (auto* panel = Find<HUD_GameOver_Hinto>(UIPanelName::GAME_OVER)) panel->InitValueGameOver();
}

void HUDManager_Hinto::SetPourcentEnd(int percent) {
    if (auto* panel = Find<HUDSuccess_Hinto>(UIPanelName::LEVEL_SUCCESS)) panel->SetPoucent(percent);
}

void HUDManager_Hinto::InitValueSuccess(int level) {
    if (auto* panel = Find<HUDSuccess_Hinto>(UIPanelName::LEVEL_SUCCESS)) panel->InitValueSuccess(level);
}

void HUDManager_Hinto::SetLevelMenu(int level, bool tuto) {
    if (auto* panel = Find<HUD_Menu_Hinto>(UIPanelName::TITLE_SCREEN)) panel->SetMenu(level, tuto);
}

// The title

void HUD_Menu_Hinto::SetMenu(int level, bool tuto) {
    if (levelText) levelText->Text = "Level " + std::to_string(level);
    SetShown(Tuto, tuto);
    if (!finger) return;
    // Stops the loop of an earlier call, both before a new one starts and when the tutorial is no
    // longer shown.
    CancelTweens(*finger);
    if (!tuto || pivot.size() < 2) return;
    finger->SetPosition(pivot[0]->Position());
    // Start and target are the same point, so this tween is a one-second wait before the first
    // stroke.
    TweenPosition(finger, pivot[0]->Position(), 1).Unscaled().OnComplete(*this, [this] { nextPoint(); });
}

// Each stroke starts the next when it completes, one every 1.2 s with the delay, until the
// finger's tweens are cancelled.
void HUD_Menu_Hinto::nextPoint() {
    if (!finger || pivot.size() < 2) return;
    finger->SetPosition(pivot[0]->Position());
    TweenPosition(finger, pivot[1]->Position(), 1).Delay(0.2f).Unscaled().OnComplete(*this, [this] { nextPoint(); });
}

// Play

void HUDGamePlay_Hinto::InitPourcent(float a, float b, float c) {
    step1 = a;
    step2 = b;
    step3 = c;
}

void HUDGamePlay_Hinto::setProgressStar(float fraction) {
    if (slider) slider->FillAmount = fraction;
    // The steps are percentages while the bar takes a fraction: 0.5 becomes 50 and lights a star
    // whose step is 50 or less. Stars are set both ways, so they go out again if the fraction
    // falls.
    const float p = fraction * 100;
    for (const auto& [star, mark, step] :
         {std::tuple{star1, starShow1, step1}, {star2, starShow2, step2}, {star3, starShow3, step3}}) {
        SetShown(star, p >= step);
        SetShown(mark, p >= step);
    }
}

void HUDGamePlay_Hinto::SetSpriteSpeed(bool on) {
    if (speedButton) speedButton->Tint = on ? speedOn : speedOff;
    SetShown(speedButtonShadow, !on);
}

void HUDGamePlay_Hinto::SpeedGame() {
    GameManager_Hinto::Instance()->ManageTime();
}

void HUDGamePlay_Hinto::Restart() {
    GameManager_Hinto::Instance()->RestartGame(false);
}

// Game over

void HUD_GameOver_Hinto::InitValueGameOver() {
    // Taps stay blocked until the title has popped up. Without a title this returns early and they
    // remain blocked.
    canPress = false;
    SetShown(InfoTap, false);
    if (!Title) return;
    Title->SetLocalScale(0);
    TweenScale(Title, Vector3(1), kPopSeconds).Ease(Ease::InOutBack).Unscaled().OnComplete(*this, [this] {
        canPress = true;
        SetShown(InfoTap, true);
    });
}

void HUD_GameOver_Hinto::OnPress(const PointerEvent&) {
    if (!canPress) return;
    // Cleared before the restart, so a second tap cannot ask for another one.
    canPress = false;
    GameManager_Hinto::Instance()->RestartGame(false);
}

// Success

void HUDSuccess_Hinto::InitValueSuccess(int level) {
    canPress = false;
    SetShown(InfoTap, false);
    if (!Title) return;
    Title->Text = "Level " + std::to_string(level) + "\nSuccess";
    Title->Owner().SetLocalScale(0);
    TweenScale(Title->Owner(), Vector3(1), kPopSeconds).Ease(Ease::InOutBack).Unscaled().OnComplete(*this, [this] {
        SetShown(InfoTap, true);
        canPress = true;
    });
}

void HUDSuccess_Hinto::SetPoucent(int percent) {
    if (pourcent) pourcent->Text = std::to_string(percent) + "%";
    pourcentValue = static_cast<float>(percent);
    // Fetched here because `PopStar` reads the star thresholds from it.
    if (!gm) gm = GameManager_Hinto::Instance();
    for (const auto& star : listStars) {
        if (!star) continue;
        // A pop still running from an earlier call would go on scaling its star and start a second
        // chain of pops.
        CancelTweens(*star);
        star->SetLocalScale(0);
    }
    canPressStar = false;
    PopStar(0);
}

// Pops one star and calls itself for the next when that is done. With thresholds of 30, 60 and 90,
// a result of 70 pops two stars and stops at the third, about one second later. The chain ends at
// the first threshold missed, so the thresholds must rise.
void HUDSuccess_Hinto::PopStar(int index) {
    const float thresholds[] = {gm->pourcentFirstStar, gm->pourcentSecondStar, gm->pourcentThirdStar};
    if (index >= 3 || index >= Count(listStars) || pourcentValue < thresholds[index]) {
        canPressStar = true;
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // The effects list may be shorter than the star list or have gaps; the star then pops without
    // an effect.
    if (at < listStarsFX.size() && listStarsFX[at]) listStarsFX[at]->Play();
    TweenScale(listStars[at], Vector3(1), kPopSeconds).Ease(Ease::OutBack).Unscaled().OnComplete(*this, [this, index] {
        PopStar(index + 1);
    });
}

void HUDSuccess_Hinto::OnPress(const PointerEvent&) {
    // The title and the stars finish independently, so both flags must be set before a tap counts.
    if (!canPress || !canPressStar) return;
    canPress = false;
    gm->RestartGame(true);
}

}
