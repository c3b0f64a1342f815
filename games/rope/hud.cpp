#include "games/rope/hud.h"

// Placeholder bodies, so that the rest of the game links while the screens are being written.
namespace recess::rope {

void UIHandler_Rinza::OnCreated() {
    Instance = this;
}
void UIHandler_Rinza::OnFirstFrame() {}
void UIHandler_Rinza::OnFrame() {}
void UIHandler_Rinza::UpdatePlayerFoundText(int) {}
void UIHandler_Rinza::DisablePlayerFound() {}
void UIHandler_Rinza::OnGameStarts() {}
void UIHandler_Rinza::UpdatePlayerLeftAnimation() {}
void UIHandler_Rinza::UpdatePlayerLeft() {}
void UIHandler_Rinza::UpdatePlayerLeftEnd() {}
void UIHandler_Rinza::UpdateJumpNumberText() {}
void UIHandler_Rinza::UpdateCompteurText() {}
void UIHandler_Rinza::UpdateScoreText(bool) {}
void UIHandler_Rinza::TriggerSliderProgress() {}
void UIHandler_Rinza::TriggerScoreAnim() {}
void UIHandler_Rinza::SetDiamondText(int) {}
void UIHandler_Rinza::SetDiamondText(const std::string&) {}
void UIHandler_Rinza::EnableNewBest() {}
void UIHandler_Rinza::UpdateGameOverLevel() {}
void UIHandler_Rinza::EnableChestRoomRewarded() {}
void UIHandler_Rinza::EnableGoToChestRoomButton() {}
void UIHandler_Rinza::OpenChestRoom() {}
void UIHandler_Rinza::TriggerVSAnimation() {}
void UIHandler_Rinza::AfterTween() {}
void UIHandler_Rinza::AfterTweenMiss() {}

}
