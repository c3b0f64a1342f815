/*
 * Reads the stored level at creation, dresses the scene in a theme picked by that level, and
 * stores the next level on a win. A number is turned into a theme from the list, and the other
 * `ApplyTheme` then writes its colours into the camera, the fog, the grounds and the materials.
 * Both are virtual, so a subclass can step in at either stage. The debug methods go round the
 * choice: one puts a given theme on the scene, the other reads the scene back into it.
 */
#include "framework/flow/level_manager.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "framework/flow/roles.h"

namespace recess {
namespace {

constexpr float kSecondTowerShade = 0.8f;
constexpr float kSavedTowerShade = 0.5f;

void Paint(const MaterialPtr& material, Color color) {
    if (material) material->Tint = color;
}

void Sample(const MaterialPtr& material, Color& color) {
    if (material) color = material->Tint;
}

}

void LevelManager::OnCreated() {
    Instance = this;
    CurrentLevelIndex = Prefs::GetInt(Key_CurrentLevel, 1);
    // Level 1 takes theme 0; with three themes, level 4 gives 3, which wraps round to 0. The
    // subtraction saturates because the stored number may be as low as an int can go.
    ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1));
}

void LevelManager::OnFrame() {
    if (Input::KeyPressed(Key::L)) LevelUp();
}

void LevelManager::LevelUp() {
    if (ChallengeTracker::Instance) ChallengeTracker::Instance->DispatchChallengeEvent("levelUp", 0);
    // Kept because the analytics event reports the level just won, not the new one: winning level
    // 4 stores 5 and reports 4.
    const int won = CurrentLevelIndex;
    CurrentLevelIndex = SaturatingAdd(won, 1);
    Prefs::SetInt(Key_CurrentLevel, CurrentLevelIndex);
    Attribution().Track("af_Progress_LevelSuccess", {{"af_levelIndex", ToText(won)}});
}

void LevelManager::ApplyTheme(int i) {
    // The check for an empty list also keeps the remainder below from dividing by zero.
    if (DEBUG_DontApplyTheme || AvailableThemes.empty()) return;
    CurrentTheme = AvailableThemes[Remainder(i, Count(AvailableThemes))];
    ApplyTheme(CurrentTheme);
}

void LevelManager::ApplyTheme(const Ref<LevelTheme>& lt) {
    if (AvailableThemes.empty() || !lt) return;
    if (const auto camera = Camera::Main()) camera->BackgroundColor = lt->BackgroundColor;
    Environment::Current().FogColor = lt->FogColor;
    for (const auto& ground : Grounds) {
        if (ground) ground->SetMaterial(lt->GroundMaterial);
    }
    Paint(backboardLinesMaterial, lt->basketHoopColor);
    Paint(hoopMaterial, lt->basketHoopColor);
    Paint(backboardMaterial, lt->basketBackboardColor);
    if (gradient) gradient->Tint = lt->gradientColor;
    Paint(towerMainMaterial, lt->towerMainColor);
    Paint(towerMainMaterial2, lt->towerMainColor * kSecondTowerShade);
    Paint(towerSeparationsColor, lt->towerSeparatorColor);
    Paint(scoreHaloHoop, lt->basketHoopColor);
}

void LevelManager::ApplyDEBUGTheme() {
    if (!DEBUG_Theme) return;
    // Lifted for this one call and then put back as it was, so an override that heeds the flag
    // still lets the debug theme through.
    const bool blocked = std::exchange(DEBUG_DontApplyTheme, false);
    ApplyTheme(DEBUG_Theme);
    DEBUG_DontApplyTheme = blocked;
}

void LevelManager::DEBUG_SaveToDEBUGTheme() {
    if (!DEBUG_Theme) return Log::Error("No theme to save on : ");
    LevelTheme& theme = *DEBUG_Theme;
    if (const auto camera = Camera::Main()) theme.BackgroundColor = camera->BackgroundColor;
    // The haze is worked out from the background saved just above, so the camera has to be read
    // first.
    theme.FogColor = Environment::Current().HazeUnder(theme.BackgroundColor);
    if (gradient) theme.gradientColor = gradient->Tint;
    // Without a first ground the save ends here, and the theme keeps its earlier ground, hoop,
    // backboard and tower values.
    if (Grounds.empty() || !Grounds.front()) return;

    theme.GroundMaterial = theme.GroundRoundMaterial = Grounds.front()->SharedMaterial();
    Sample(backboardMaterial, theme.basketBackboardColor);
    Sample(hoopMaterial, theme.basketHoopColor);
    Sample(towerMainMaterial, theme.towerMainColor);
    Paint(towerMainMaterial2, theme.towerMainColor * kSavedTowerShade);
    Sample(towerSeparationsColor, theme.towerSeparatorColor);
}

}
