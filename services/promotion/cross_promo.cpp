/*
 * Steps through the list of games by a static index, which a new manager takes over from the one
 * before.
 */
#include "services/promotion/cross_promo.h"

#include "engine/platform/analytics.h"
#include "engine/platform/links.h"
#include "engine/ui/label.h"

namespace recess {

const CrossPromoGameInfos* CrossPromoManager::CurrentGameDisplayed() const {
    const int index = *CurrentGameDisplayedIndex;
    // The index outlives the list it was set for, so it may lie beyond the end of this one.
    return index >= 0 && index < Count(AvailableGames) ? &AvailableGames[index] : nullptr;
}

void CrossPromoManager::DisplayNextGame() {
    const int next = *CurrentGameDisplayedIndex + 1;
    // After the last of three games, 2 + 1 is no valid index, and the turn goes back to 0.
    DisplayGame(next < Count(AvailableGames) ? next : 0);
}

void CrossPromoManager::DisplayGame(int i) {
    CurrentGameDisplayedIndex = i;
    const CrossPromoGameInfos* game = CurrentGameDisplayed();
    if (!game) return;
    GameTitleDisplayer->Text = game->GameTitle;
    PreviewPlayer->Play(game->VideoPreview);
}

void CrossPromoManager::Action() {
    const CrossPromoGameInfos* game = CurrentGameDisplayed();
    if (!game) return;
    OpenLink(game->GetURL);
    Analytics().Design("CrossPromo:Clicked:" + game->GameTitle);
    DisplayNextGame();
}

}
