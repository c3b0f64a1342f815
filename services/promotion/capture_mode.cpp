/*
 * Hides the interface and swaps the level's theme. The two flags choose between these at the first
 * frame, while the H key does both whatever the flags say.
 */
#include "services/promotion/capture_mode.h"

#include "engine/input/input.h"
#include "engine/text/text_3d.h"
#include "engine/ui/graphic.h"
#include "framework/flow/level_manager.h"

namespace recess {

void UAManager::OnFirstFrame() {
    for (const auto& frame : framesImages) frame->SetActive(false);
    if (hideUiOnStart) HideUI();
    if (overrideLevelTheme) OverrideLevelTheme();
}

void UAManager::OnFrame() {
    if (!Input::KeyPressed(Key::H)) return;
    HideUI();
    OverrideLevelTheme();
}

void UAManager::HideUI() {
    // Appends to the earlier finds, so the list can hold a graphic twice, or one that is gone by
    // now.
    std::ranges::move(FindAllInScene<Graphic>(), std::back_inserter(uiElements));
    for (const auto& graphic : uiElements) {
        if (graphic && graphic->Name() != "Control" && !graphic->Owner().Find<Text3D>()) graphic->SetEnabled(false);
    }
}

void UAManager::OverrideLevelTheme() {
    if (!LevelManager::Instance || !overridingLevelTheme) return;
    LevelManager::Instance->CurrentTheme = overridingLevelTheme;
    LevelManager::Instance->ApplyTheme(overridingLevelTheme);
}

}
