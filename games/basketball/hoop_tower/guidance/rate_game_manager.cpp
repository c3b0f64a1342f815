/*
 * Handles the answers to the rating panel. Pressing a star or declining stores a lasting mark and
 * returns to the previous panel, while putting it off returns without the mark, so `IsAnswered`
 * stays false.
 */
#include "games/basketball/hoop_tower/guidance/rate_game_manager.h"

#include "engine/platform/links.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_controller.h"

namespace recess::hoop_tower {
namespace {

constexpr std::string_view kDoneKey = "RateDone";
// Counted from 0, so the fourth star is the first to open the store page.
constexpr int kFirstHighStar = 3;

void RecordAnswer() {
    Prefs::SetInt(kDoneKey, 1);
    UIController::Instance->ShowPreviousPanelInstantly();
}

}

bool RateGameManager::IsAnswered() {
    return Prefs::GetInt(kDoneKey) == 1;
}

void RateGameManager::DisplayRate(bool display) {
    if (display) {
        UIController::Instance->ShowPanelInstantly(UIPanelName::RATE_PANEL);
    } else {
        UIController::Instance->HidePanelInstantly(UIPanelName::RATE_PANEL);
    }
}

void RateGameManager::PressStar(int index) {
    // Tints the pressed star and those before it: index 2 colours stars 0, 1 and 2. An index past
    // the list stops at its end.
    for (int star = 0; star <= index && star < Count(listStars); ++star) listStars[star]->Tint = kChosenStarColor;
    if (index >= kFirstHighStar && !Url.empty()) OpenLink(Url);
    RecordAnswer();
}

void RateGameManager::RemindMeLater() {
    UIController::Instance->ShowPreviousPanelInstantly();
}

void RateGameManager::NoThanks() {
    RecordAnswer();
}

}
