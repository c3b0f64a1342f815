/*
 * Takes a run from the title to its result. Presses pass through ControlManager_Lurvi, which drops
 * them while inGame is off, to GameManager_Lurvi::CheckTap, which starts the run, starts a chest's
 * pointer or has the tap judged. LevelManager_Lurvi keeps the current island's index, -1 before a
 * run; ProgressPlayer raises it and brings the next chest down, which later reports ready through
 * canStartChest. EndGame shows a result panel, and pressing that leads to Reset and a newly built
 * row.
 */
#include "games/slicing_timing/chest_lock/chest_game.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/chest_lock/chest.h"

namespace recess::slicing_timing {

// Integer division makes the speed rise in steps. With the defaults, index 18 is level 19 and
// gives 19 / 10 = 1 step, so 155; index 19 gives 2 steps and 160. The cap of 300 is reached after
// 30 steps. An interval of zero or less switches the increase off.
float GameManager_Lurvi::CurrentRotationSpeed() const {
    const int level = LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
    // A stored level below the first counts as the first.
    const int steps = IncrementSpeedEveryX > 0 ? std::max(SaturatingAdd(level, 1), 0) / IncrementSpeedEveryX : 0;
    return std::min(BaseRotationSpeed + SpeedIncrement * static_cast<float>(steps), MaxRotationSpeed);
}

void GameManager_Lurvi::OnFirstFrame() {
    UIController::Instance->ShowPanel(UIPanelName::TITLE_SCREEN);
}

// What a tap means depends on the state: the first one starts the run, the first on a later chest
// only sets its pointer turning, and those after that are judged. A miss ends the run.
void GameManager_Lurvi::CheckTap() {
    if (gameOver) return;
    LevelManager_Lurvi& row = LevelManager_Lurvi::Row();
    if (!gameOn) {
        gameOn = true;
        // Has to come before MoveToNextChest, because it cancels the camera's tweens and would
        // stop the move. For the first island it does not move the camera itself.
        row.ProgressPlayer();
        row.MoveToNextChest();
        StartGame();
        return;
    }
    if (!currentChest) return;
    // An open chest waits for the row to move on.
    if (currentChest->Opened()) return;
    if (!currentChest->StartChest) {
        currentChest->StartChest = true;
        return;
    }
    if (!currentChest->CheckTap()) {
        EndGame(false);
        VibrationManager::VibrateFailure();
    }
}

void GameManager_Lurvi::StartGame() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
}

// Stops the pointer and sets gameOver, which makes CheckTap and ProgressPlayer return early until
// Reset clears it.
void GameManager_Lurvi::EndGame(bool success) {
    if (currentChest) currentChest->StartChest = false;
    gameOn = false;
    gameOver = true;
    if (success) {
        // The level index goes up only in LevelUp, after the player's press, so index + 1 is still
        // the level just finished.
        HUDManager_Lurvi::Instance()->SetValueSuccess(SaturatingAdd(LevelManager::Instance->CurrentLevelIndex, 1));
        UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
    } else {
        HUDManager_Lurvi::Instance()->setvalueGameOver();
        UIController::Instance->ShowPanel(UIPanelName::GAME_OVER);
    }
}

// Lets go of the current chest before SetWorld destroys the row it belongs to. SetWorld also
// clears gameOn, so the next tap starts a new run.
void GameManager_Lurvi::Reset() {
    gameOver = false;
    currentChest = {};
    LevelManager_Lurvi::Row().SetWorld();
    UIController::Instance->ShowPanel(UIPanelName::TITLE_SCREEN);
}

void GameManager_Lurvi::GameOver() {
    Reset();
}

void GameManager_Lurvi::LevelUp() {
    // Raised before the rebuild, so the new chests show the new level on the title and the slider.
    LevelManager::Instance->LevelUp();
    Reset();
}

void LevelManager_Lurvi::OnCreated() {
    // Must be stored before SetWorld, which puts the camera back at this position.
    posStartCamera = mainCamera->Position();
    LevelManager::OnCreated();
    SetWorld();
}

void LevelManager_Lurvi::OnFrame() {
    if (Input::KeyPressed(Key::R)) SetWorld();
    if (Input::KeyPressed(Key::A)) ProgressPlayer();
}

// Replaces the whole row and returns the camera to the start. It needs at least one island and one
// entry in PossibleChest, because the front chest is dropped straight away.
void LevelManager_Lurvi::SetWorld() {
    CancelTweens(*mainCamera);
    mainCamera->SetPosition(posStartCamera);
    ControlManager_Lurvi::Instance()->inGame = true;
    GameManager_Lurvi::Instance()->gameOn = false;
    if (!parentIsland) parentIsland = NewObject("Islands");
    // The -1 stands for not yet set, so a count chosen beforehand is kept and later rebuilds use
    // the same number.
    if (currentNbIsland == -1) currentNbIsland = nbIslandBegin;
    for (const Ref<Object>& island : listIsland) {
        if (island) Destroy(island);
    }
    // Each chest is a child of its island and goes with it, so its list only needs emptying.
    listIsland.clear();
    listChest.clear();
    const float height = Island_Template->FindInChildren<MeshRenderer>(Search::IncludeInactive)->WorldBounds().Size().y;
    for (int i = 0; i < currentNbIsland; ++i) {
        // The first island stands at the origin. The others get a random sideways shift and an
        // even spacing: at a distance of 7, island 3 is at z 21.
        const Vector3 at = i == 0 ? Vector3(0)
                                  : Vector3(Random().Float(VariationXIsland.x, VariationXIsland.y), 0,
                                            distanceBetweenIsland * static_cast<float>(i));
        Object& island = Copy(*Island_Template, at, Quaternion(), parentIsland);
        island.SetActive(true);
        listIsland.emplace_back(island);
        Object& chestObject = Copy(*Random().Pick(PossibleChest), at + Vector3(0, height / 2, 0), Quaternion());
        chestObject.SetActive(true);
        auto chest = chestObject.Find<BehaviourChest_Lurvi>();
        chestObject.SetParent(island);
        listChest.push_back(chest);
        if (i == 0) chest->isFirst = true;
    }
    listChest.front()->FallChest();
    currentIslandPos = -1;
}

// Steps to the next island, or wins the run when there is none: with 5 islands, a call at index 4
// ends it. From the second chest on, taps are shut off here and come back when the dropped chest
// calls canStartChest.
void LevelManager_Lurvi::ProgressPlayer() {
    GameManager_Lurvi& game = *GameManager_Lurvi::Instance();
    // A chest that opens as the run is lost moves nothing on.
    if (game.gameOver) return;
    if (currentIslandPos >= currentNbIsland - 1) return game.EndGame(true);
    ++currentIslandPos;
    CancelTweens(*mainCamera);
    if (currentIslandPos == 0) return canStartChest(true);
    game.SetChest({});
    ControlManager_Lurvi::Instance()->inGame = false;
    MoveToNextChest();
    SpawnChest();
}

void LevelManager_Lurvi::canStartChest(bool firstChest) {
    GameManager_Lurvi::Instance()->SetChest(listChest[currentIslandPos]);
    ControlManager_Lurvi::Instance()->inGame = true;
    // The tap that began the run also starts the first pointer; later chests wait for a tap.
    if (firstChest) listChest[currentIslandPos]->StartChest = true;
}

Vector3 LevelManager_Lurvi::IslandPosition() const {
    if (currentIslandPos < 0 || currentIslandPos >= Count(listIsland)) return Vector3(0);
    return listIsland[currentIslandPos]->Position();
}

void LevelManager_Lurvi::MoveToNextChest() {
    TweenPosition(*mainCamera, IslandPosition() + posCamToChestIngameOffset, TimeBetweenIsland);
}

// The camera's starting position serves as an offset here, which works because the first island is
// at the origin. For an island at z 14 and a start at z -6.5, the camera goes to z 7.5.
void LevelManager_Lurvi::PushCameraBack() {
    TweenPosition(*mainCamera, IslandPosition() + posStartCamera, pushCameraBackTime);
}

void LevelManager_Lurvi::SpawnChest() {
    listChest[currentIslandPos]->SpawnChest();
}

void ControlManager_Lurvi::OnPress(const PointerEvent&) {
    if (inGame) GameManager_Lurvi::Instance()->CheckTap();
}

void UI_Title::UpdateLevelText(int lvl) {
    currentLevelText->Text = "LEVEL " + ToText(lvl);
}

void UI_GamePlay::InitSliderProgress(int nbChest, int currentLevel) {
    sliderProgress->SetRange(0, static_cast<float>(nbChest));
    sliderProgress->SetValue(0);
    currentLevelText->Text = ToText(currentLevel);
    nextLevelText->Text = ToText(SaturatingAdd(currentLevel, 1));
}

// Despite its name, currentChest is the amount already taken off the chest's counter. The bar
// slides there from the value it shows now.
void UI_GamePlay::SetSliderProgress(int currentChest, float time) {
    TweenValue(Owner(), sliderProgress->Value(), static_cast<float>(currentChest), time)
        .OnUpdate(this, [this](float value) { sliderProgress->SetValue(value); });
}

void UI_Result::OnFirstFrame() {
    m_Text->Owner().SetLocalScale(0);
}

void UI_Result::GrowIn(float seconds) {
    TweenScale(m_Text->Owner(), Vector3(1), seconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        canPress = true;
        Pressable();
    });
}

// Clears canPress first, so one showing of the panel moves on once however many presses arrive.
// The text shrinks to nothing, ready for GrowIn next time.
void UI_Result::TryProceed() {
    if (!canPress) return;
    canPress = false;
    m_Text->Owner().SetLocalScale(0);
    Proceed();
}

void UI_GameOver::SetValue() {
    GrowIn(0.2f);
}

void UI_GameOver::Proceed() {
    GameManager_Lurvi::Instance()->GameOver();
}

void UI_Success::SetValue(int level) {
    m_Text->Text = "Level " + ToText(level) + "\nCompleted";
    GrowIn(0.25f);
}

void UI_Success::Pressable() {
    VibrationManager::VibrateSuccess();
}

void UI_Success::Proceed() {
    GameManager_Lurvi::Instance()->LevelUp();
}

// Fills a mutable map because the const Find calls it when the map is still empty. If two panels
// share a name, the later one stays.
void HUDManager_Lurvi::Enlist() const {
    for (const Ref<UIPanel>& panel : UIController::Instance->UIPanels) listUI[panel->PanelName] = panel;
}

void HUDManager_Lurvi::InitSliderProgress(int nbChest, int currentLevel) {
    if (auto* panel = Find<UI_GamePlay>(UIPanelName::GAMEPLAY)) panel->InitSliderProgress(nbChest, currentLevel);
}

void HUDManager_Lurvi::SetSliderProgress(int currentChest, float time) {
    if (auto* panel = Find<UI_GamePlay>(UIPanelName::GAMEPLAY)) panel->SetSliderProgress(currentChest, time);
}

void HUDManager_Lurvi::InitTitle(int currentLevel) {
    if (auto* panel = Find<UI_Title>(UIPanelName::TITLE_SCREEN)) panel->UpdateLevelText(currentLevel);
}

void HUDManager_Lurvi::SetValueSuccess(int level) {
    if (auto* panel = Find<UI_Success>(UIPanelName::LEVEL_SUCCESS)) panel->SetValue(level);
}

void HUDManager_Lurvi::setvalueGameOver() {
    if (auto* panel = Find<UI_GameOver>(UIPanelName::GAME_OVER)) panel->SetValue();
}

}
