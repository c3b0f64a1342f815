/*
 * Small independent menu components: buttons that start or reload the game, objects shown or
 * hidden by video readiness or level, and an object placed and tilted to suit the screen's shape.
 */
#include "games/basketball/hoop_tower/menu_widgets.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "framework/flow/level_manager.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/guidance/onboarding.h"
#include "services/ads/monetization_manager.h"

namespace recess::hoop_tower {
namespace {

constexpr float kVideoCheckSeconds = 0.25f;

}

void HUD_Menu_PlayButton::Action() {
    OnboardingManager::SendOnboardingEvent("Onboarding:PressPlay");
    GameManager_Brenx::Instance->StartGame(false);
}

void HUD_RewardedButtonMenu_Brenx::OnCreated() {
    // The check switches off its own object, so the button can return only because this timer goes
    // on running while it is inactive.
    CallEvery("check", 0, kVideoCheckSeconds, &HUD_RewardedButtonMenu_Brenx::check);
}

void HUD_RewardedButtonMenu_Brenx::check() {
    Owner().SetActive(false);
    if (MonetizationManager::IsVideoReady()) Owner().SetActive(true);
}

void Button_MenuNextRetry::Action() {
    // Set before the reload, because the new scene's level manager reads it as it is created.
    GameManager_Brenx::SkipMenu = SkipMenuOnRetry;
    ReloadScene();
}

void ButtonLock::OnFirstFrame() {
    if (!LevelManager::Instance) return;
    // With `UnlockedAtLevel` at 5, level 4 is locked and level 5 is open.
    const bool locked = LevelManager::Instance->CurrentLevelIndex < UnlockedAtLevel;
    if (LOCK_GO) LOCK_GO->SetActive(locked);
    if (HIDE_WHEN_LOCKED) HIDE_WHEN_LOCKED->SetActive(!locked);
}

void PlaceWithUI::OnFrame() {
    if (onUpdate) Place();
}

void PlaceWithUI::Place() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector2 screen = Screen::Size();
    const float y = std::floor(screen.y / 3);
    const Vector3 pos = camera->ScreenToWorld({x, y, z});
    const float maxRatio = maxResolution.x / maxResolution.y;
    const float minRatio = minResolution.x / minResolution.y;
    // Ratios of 0.5 and 0.75 put a screen of 0.625 at 0.5. The two must differ, or this divides by
    // zero.
    const float t = (std::clamp(screen.x / screen.y, minRatio, maxRatio) - minRatio) / (maxRatio - minRatio);
    // The angle runs from x to y when x is not negative and y not positive: 10 and -20 give -5
    // halfway.
    Owner().SetLocalEuler({RatioRotX.x - t * (std::abs(RatioRotX.x) + std::abs(RatioRotX.y)),
                           RatioRot.x - t * (std::abs(RatioRot.x) + std::abs(RatioRot.y)), 0});
    Owner().SetPosition(pos);
}

}
