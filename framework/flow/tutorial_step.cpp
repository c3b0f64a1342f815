/*
 * Keeps a step's completion in the preferences as a 1, and shows or hides parts of the screen by
 * level.
 */
#include "framework/flow/tutorial_step.h"

#include "engine/storage/prefs.h"
#include "framework/flow/level_manager.h"

namespace recess {

bool TutorialStep::Completed() const {
    return Prefs::GetInt(Key()) == 1;
}

void TutorialStep::SetComplete() {
    Prefs::SetInt(Key(), 1);
}

void Tutorial_HideByLevel::PlayTutorial() {
    if (!LevelManager::Instance) return;
    const bool reached = LevelManager::Instance->CurrentLevelIndex >= PlayAtlevelX;
    // With `PlayAtlevelX` at 3, levels 1 and 2 show the placeholder, and level 3 onwards the
    // target.
    if (TargetToHide) TargetToHide->SetActive(reached);
    if (PlaceHolderToShow) PlaceHolderToShow->SetActive(!reached);
}

}
