/*
 * Decides at the first frame which menu elements the player's level has unlocked, hiding those
 * still ahead and announcing one that is newly reached. A stored mark for each element name,
 * written before its announcement shows, keeps it from appearing again on later loads. `Close`
 * then brings the player back to the title screen.
 */
#include "games/basketball/hoop_tower/guidance/level_gates.h"

#include "engine/storage/prefs.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "services/challenges/daily_challenge.h"

namespace recess::hoop_tower {
namespace {

// Elements with the same name share one mark, so announcing the first silences the second; a
// renamed element counts as new.
std::string ShownKey(const Object& element) {
    return element.Name() + "Display";
}

}

void ManageDiplayWithLevel::OnFirstFrame() {
    const LevelManagerCylindre_Brenx& levels = LevelManagerCylindre_Brenx::Current();
    // Without the title screen in a bonus level, an announcement would be out of place; its mark
    // stays unwritten and it waits for a later load.
    if (levels.isBonusLevel) return;
    const int level = levels.CurrentLevelIndex;
    for (const elementToDisplay& record : listElement) {
        if (!record.element) continue;
        if (record.screenToShow) record.screenToShow->SetActive(false);
        const std::string key = ShownKey(*record.element);
        // A player who is past the level already has the element, and needs no announcement.
        if (record.level < level && !Prefs::Has(key)) Prefs::SetInt(key, 1);
        // For an element of level 5: at level 3 it is hidden; at 5 without a mark it is announced;
        // at 6 without one the line above has just written it, so it simply stays.
        if (level < record.level) {
            record.element->SetActive(false);
        } else if (Prefs::GetInt(key) == 0) {
            Prefs::SetInt(key, 1);
            UIController::Instance->ShowPanelInstantly(UIPanelName::POPUP);
            if (record.screenToShow) record.screenToShow->SetActive(true);
            if (record.challengePopUP && DailyChallengeManager::Instance) {
                DailyChallengeManager::Instance->StartNewChallenge();
            }
        }
    }
}

void ManageDiplayWithLevel::Close() {
    UIController::Instance->HidePanelInstantly(UIPanelName::POPUP);
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
}

}
