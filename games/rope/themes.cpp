/*
 * Applies the theme that the level number picks: an arena theme switches its scenery on and
 * chooses a place to play, a plain theme only recolours the scene. `UpdateTheme` makes the choice,
 * and an arena theme is remembered in `currentThemeIO`, which `CurrentCore` and the camera placing
 * read. An arena theme must therefore be applied before `SetCamPlace` can move the camera.
 */
#include "games/rope/themes.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/rope/game_manager.h"

namespace recess::rope {
namespace {

void Tint(std::string_view name, Color colour) {
    if (const auto object = FindByName(name)) {
        if (const auto renderer = object->FindInChildren<MeshRenderer>()) renderer->SetTint(colour);
    }
}

}

void Core::OnInvert() {
    // Each zone flips its own state, so the two take turns only if the scene starts them in
    // opposite states.
    if (nativeScoreZone) nativeScoreZone->SetActive(!nativeScoreZone->IsActiveSelf());
    if (invertScoreZone) invertScoreZone->SetActive(!invertScoreZone->IsActiveSelf());
}

void ThemeManager_Rinza::OnCreated() {
    // A second manager removes itself before it touches either `Instance`, so the first stays in
    // charge.
    if (Instance && Instance.Get() != this) {
        DestroyComponent(this);
        return;
    }
    Instance = this;
    CameraPlacer::Instance = this;
}

Ref<Core> ThemeManager_Rinza::CurrentCore() const {
    return currentThemeIO ? currentThemeIO->CurrentCore : Ref<Core>();
}

void ThemeManager_Rinza::UpdateTheme(bool isBlackTheme) {
    const auto& manager = *GameManager_Rinza::Instance;
    const int level = manager.CurrentLevel();
    if (manager.IsIO() || _hasEnviro) {
        if (_themesIO.empty()) return;
        // Levels wrap around the list: with three themes, level 4 gets 4 % 3 = 1. The black theme
        // at 0 also takes its turn, at level 3 for example.
        ShowArenaTheme(isBlackTheme ? _themesIO.front() : _themesIO[level % Count(_themesIO)], level);
        return;
    }
    if (_themes.empty()) return;
    ShowPlainTheme(isBlackTheme ? _themes.front() : _themes[level % Count(_themes)]);
}

void ThemeManager_Rinza::ShowArenaTheme(ThemeIO& theme, int level) {
    // Points into `_themesIO`, so that list must not grow or shrink while the theme is in use.
    currentThemeIO = &theme;
    if (theme.Background) theme.Background->SetActive(true);
    // A place once chosen stays in the theme, so applying the theme again at another level keeps
    // it.
    if (!theme.CurrentCore && !theme.Cores.empty()) theme.CurrentCore = theme.Cores[level % Count(theme.Cores)];
    if (theme.CurrentCore) theme.CurrentCore->Owner().SetActive(true);
}

void ThemeManager_Rinza::ShowPlainTheme(const Theme& theme) {
    if (const Ref<Camera> camera = Camera::Main()) camera->BackgroundColor = theme._bgColor;
    Tint(kGroundName, theme._planeMat);
    if (theme._persoMat) Tint(kCharacterName, *theme._persoMat);
}

void ThemeManager_Rinza::TriggerTutorialTheme() {
    Log::Error("WELCOME TO THE TUTORIAL LEVEL");
    currentThemeIO = &TutorialTheme;
    if (TutorialTheme.Background) TutorialTheme.Background->SetActive(true);
    // The first place wins here even over a preset one.
    if (!TutorialTheme.Cores.empty()) TutorialTheme.CurrentCore = TutorialTheme.Cores.front();
}

void ThemeManager_Rinza::SetCamPlace() {
    const Ref<Core> core = CurrentCore();
    const Ref<Camera> camera = Camera::Main();
    // Without an arena the camera stays where the scene put it.
    if (!core || !core->CamPlaceCore || !camera) return;
    camera->Owner().SetPosition(core->CamPlaceCore->Position()).SetRotation(core->CamPlaceCore->Rotation());
}

void ThemeManager_Rinza::TriggerSetCamPlace() {
    if (const Ref<Core> core = CurrentCore(); core && core->CamPlaceCore) SetCamPlace();
}

}
