/*
 * Runs the levels from start to win or loss: it picks a level's model, spawns a copy, slides the
 * camera to it and reports progress to analytics. `SpawnLevel` is the centre of it, called for the
 * next level and again, without the slide, after a failure. `LevelSuccess` advances the level
 * index and `MoveToNextLevel` then spawns whatever `CurrentLevel` finds for it. The current and
 * old instances, `currentLevelX` and the win, loss and star flags are shared by these steps, so
 * their order matters.
 */
#include "games/basketball/cut_and_dunk/lemra_manager.h"

#include "engine/math/format.h"
#include "engine/physics/joint.h"
#include "engine/platform/analytics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/camera/camera_feedback.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/progress_faker.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "framework/util/extensions.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/screens.h"
#include "games/shared/cables/basket_ball_passive.h"
#include "games/shared/cables/cable_joint.h"

namespace recess::basketball {
namespace {

constexpr float kCameraSlide = 1;
constexpr float kWallFade = 1;
constexpr float kSkipPanelAway = 800;
constexpr float kSkipPanelSlide = 0.3f;
constexpr float kMarkerHeight = -7;
constexpr float kMarkerPop = 0.25f;
constexpr float kMarkerStay = 0.5f;
constexpr std::int64_t kShuffleSeedPerCycle = 174;
constexpr std::int64_t kShuffleSeedBase = 117;

void SendProgression(ProgressionStatus status, int level, const std::string& kind, const std::string& model,
                     bool withWorld = true) {
    const std::string index = ToText(level);
    if (withWorld) Analytics().Progression(status, {"World_01", "Level_" + index, kind});
    Analytics().Progression(status, {"Level"}, level);
    Analytics().Progression(status, {"LevelName", model});
}

// Empties the list first, so that gathering again does not leave duplicates.
template <class T>
void Gather(Object& root, std::vector<Ref<T>>& list) {
    list.clear();
    for (const Ref<T>& found : root.FindAllInChildren<T>()) list.push_back(found);
}

}

void LemraLevel::PlayLevel(float x) {
    const Vector3 position = Owner().Position();
    Owner().SetPosition({x, position.y, position.z});
    // A level whose x scale is -1 or less is mirrored. The first joint found gets a flip of its
    // own, and -1 times -1 turns it the right way round again.
    if (Owner().LocalScale().x > -1) return;
    if (const auto joint = Owner().FindInChildren<Joint>()) joint->Owner().SetLocalScale({-1, 1, 1});
}

void LemraLevel::InitLevel() {
    Gather(Owner(), BallsInLevel);
    Gather(Owner(), CablesInLevel);
    Gather(Owner(), HoopsInLevel);
}

void LemraManager::OnCreated() {
    Instance = this;
    if (BackgroundWall) {
        BackgroundWall->OwnMaterial();
        ownWallMaterial = true;
    }
    // A negative stored count is read as 0.
    m_StarCount = std::max(0, Prefs::GetInt(Key_StarCount, 0));
}

void LemraManager::OnFirstFrame() {
    ShuffleLevels();
    UIController& ui = *UIController::Instance;
    if (!MorviTitleScreen::Instance) {
        Log::Error("OVERRIDE FOR LEVEL TESTING");
        if (const auto level = FindInScene<LemraLevel>()) {
            // The level in the scene serves as the model and is hidden; `SpawnLevel` activates the
            // copy that it makes.
            level->Owner().SetActive(false);
            SpawnLevel(level, true);
        }
        ui.ShowPanelInstantly(UIPanelName::GAMEPLAY);
    } else {
        ui.ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    }
    GameManager::OnGameStarted.Add(this, &LemraManager::StartCurrentLevel);
}

void LemraManager::OnDestroyed() {
    GameManager::OnGameStarted.Remove(this);
}

int LemraManager::LevelIndex() const {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
}

// Early levels index `FirstLevels` directly, so entry 0 is passed over; later ones cycle through
// `AvailableLevels`. With 5 first and 10 available levels, level 4 plays `FirstLevels[4]`, level 5
// plays `AvailableLevels[0]`, and level 15 comes back to that entry since (15 - 5) modulo 10 is 0.
Ref<LemraLevel> LemraManager::CurrentLevel() {
    // A stored level may be anything: below the first, the first is played.
    const int i = std::max(LevelIndex(), 1);
    const int first = Count(FirstLevels);
    if (i < first) return FirstLevels[i];
    ShuffleLevels();
    if (AvailableLevels.empty()) return first > 0 ? FirstLevels.back() : Ref<LemraLevel>();
    return AvailableLevels[Remainder(i - first, Count(AvailableLevels))];
}

// Shuffles the later levels with a seed taken from the number of finished cycles, so the same
// starting list and cycle give the same order. With 5 first and 10 available levels, level 27 has
// (27 - 5) / 10 = 2 cycles and the seed 2 * 174 + 117 = 465. The `shuffled` flag keeps later calls
// from reordering the list.
void LemraManager::ShuffleLevels() {
    const int i = std::max(LevelIndex(), 1);
    const int first = Count(FirstLevels);
    if (shuffled || i < first || AvailableLevels.empty()) return;
    const Generator saved = Random();
    const std::int64_t cycles = (static_cast<std::int64_t>(i) - first) / Count(AvailableLevels);
    const std::int64_t seed = cycles * kShuffleSeedPerCycle + kShuffleSeedBase;
    Log::Error("Shuffling level with seed : " + ToText(seed));
    Random() = Generator(static_cast<std::uint64_t>(seed));
    shuffled = true;
    IListExtensions::Shuffle(AvailableLevels);
    // Puts the shared generator back, so the fixed seed does not make the game's other random
    // draws predictable.
    Random() = saved;
}

// Seeding with the level index gives a level the same colour at each visit. The shared generator
// is restored before returning, so asking for the colour does not disturb other draws.
Color LemraManager::CurrentBackgroundColor() const {
    const Generator saved = Random();
    Random() = Generator(static_cast<std::uint64_t>(static_cast<std::uint32_t>(LevelIndex())));
    const float at = Random().Float(0, 1);
    Random() = saved;
    return BackgroundColorGradient.At(at);
}

std::string LemraManager::ModelName() const {
    return currentLevelModel ? currentLevelModel->Name() : std::string();
}

void LemraManager::SpawnLevel(const Ref<LemraLevel>& l, bool skipAnimation) {
    if (!l) return;
    OnStarLost.Raise();
    starCollected = false;
    gameOver = false;
    levelWon = false;

    // A level that the camera is still leaving would be forgotten here, and stay for good.
    if (oldLevelInstance && oldLevelInstance != currentLevelInstance) Destroy(oldLevelInstance->Owner());
    // The current level becomes the old one before the camera is handled, because
    // `HidePreviousLevel` removes whatever is stored here. For the first level this is empty and
    // nothing is removed.
    oldLevelInstance = currentLevelInstance;
    currentLevelModel = l;
    // Without the slide, `currentLevelX` stays as it is and the new copy takes the old one's place
    // at once. With it, `MoveCamera` has to run before `PlayLevel`, which puts the copy at the new
    // x.
    if (skipAnimation) {
        if (UIController::Instance) UIController::Instance->Flash();
        HidePreviousLevel();
    } else {
        MoveCamera(DistanceBetweenLevels, kCameraSlide);
    }

    // Working on a copy leaves the model untouched, so a retry starts from the level's initial
    // state.
    LemraLevel& level = Copy(*l);
    currentLevelInstance = level;
    level.Owner().SetActive(true);
    level.PlayLevel(currentLevelX);

    if (DEBUG_LevelNameDisplayer) DEBUG_LevelNameDisplayer->Text = ModelName();
    if (ownWallMaterial && BackgroundWall) {
        previousBackgroundColor = BackgroundWall->Tint();
        const Color from = previousBackgroundColor, to = CurrentBackgroundColor();
        // Both colours are captured by value, so the fade does not depend on fields that a later
        // spawn overwrites.
        TweenValue(Owner(), 0, 1, kWallFade).Ease(Ease::InOutCubic).OnUpdate(this, [this, from, to](float t) {
            if (BackgroundWall) BackgroundWall->SetTint(Lerp(from, to, t));
        });
    }

    const int i = LevelIndex();
    SendProgression(ProgressionStatus::Start, i, "Level_Progress", ModelName());
    Attribution().Track("af_Progress_LevelStart", {{"af_LevelNumber", ToText(i)}});
}

void LemraManager::CollectedStar() {
    starCollected = true;
    OnStarCollected.Raise();
}

void LemraManager::LevelSuccess(bool skipped) {
    // A level is won once; and a ball of a level that was skipped, or replaced, no longer counts.
    if (levelWon || !currentLevelInstance) return;
    levelWon = true;
    ShowSkipPanel(false);
    m_CurrentTries = 0;
    // A star counts only with a win: `LevelFailed` and `SpawnLevel` both clear the flag. The
    // addition saturates, so a full count does not wrap round to a negative one.
    if (starCollected) {
        m_StarCount = SaturatingAdd(m_StarCount, 1);
        Prefs::SetInt(Key_StarCount, m_StarCount);
        OnStarValidated.Raise(m_StarCount);
    }
    // Read before `LevelUp`, so the figure kept is the one from before the level index advances.
    if (ProgressFaker::Instance) LastPercentage = ProgressFaker::Instance->CurrentSuccessPercentage();
    if (LevelManager::Instance) LevelManager::Instance->LevelUp();
    if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
    // Moves the camera on while no new level exists yet; `MoveToNextLevel` moves it once more.
    // With a distance of 20, a level won at x = 0 takes the camera to 20, and the next level
    // stands at 40.
    MoveCamera(DistanceBetweenLevels, kCameraSlide);

    const int i = LevelIndex();
    if (skipped) {
        Analytics().Progression(ProgressionStatus::Undefined, {"World_01", "Level_" + ToText(i), "Level_Skipped"});
        Analytics().Progression(ProgressionStatus::Undefined, {"SkippedLevel"}, i);
        Analytics().Progression(ProgressionStatus::Undefined, {"SkippedLevelName", ModelName()});
    }
    SendProgression(ProgressionStatus::Complete, i, "Level_Progress", ModelName());
    VibrationManager::VibrateSuccess();
}

void LemraManager::LevelFailed() {
    if (gameOver || levelWon || !currentLevelInstance) return;
    gameOver = true;
    starCollected = false;
    m_CurrentTries = SaturatingAdd(m_CurrentTries, 1);
    Log::Error("GAME OVER");
    if (CameraFeedback::Instance) CameraFeedback::Instance->ScreenRumble();
    // Spawns the same model again without a slide. This also clears `gameOver`, so the new attempt
    // can be lost in its turn.
    SpawnLevel(currentLevelModel, true);
    // The count is reset by a win and not by a failure. With `TriesBeforeSkip` at 3, the panel
    // appears at the third failure in a row and again at further ones.
    if (m_CurrentTries >= TriesBeforeSkip) ShowSkipPanel(true);

    const int i = LevelIndex();
    constexpr int kFirstLevelWithWorldEvent = 5;
    // Failures below level 5 leave out the world event and still send the other two.
    SendProgression(ProgressionStatus::Fail, i, "Level_Progress", ModelName(), i >= kFirstLevelWithWorldEvent);
    VibrationManager::VibrateFailure();
}

void LemraManager::MoveToNextLevel() {
    // `CurrentLevel` goes by the level index, which `LevelSuccess` has to have advanced for this
    // to bring a new level.
    SpawnLevel(CurrentLevel(), false);
    VibrationManager::VibrateMedium();
    if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
}

void LemraManager::ShowSkipPanel(bool shown) {
    if (!SkipPanelGO) return;
    // A slide still running the other way would fight with the new one. A hidden panel is moved
    // 800 to the side and stays active.
    CancelTweens(SkipPanelGO);
    if (shown) {
        SkipPanelGO->SetActive(true);
        if (SkipButton) SkipButton->EnableButton();
    }
    TweenLocalPosition(SkipPanelGO, Axis::X, shown ? 0 : kSkipPanelAway, kSkipPanelSlide).Ease(Ease::OutBack);
}

void LemraManager::ShowGameOverFeedback(Vector3 position) {
    if (!GameOverFeedback) return;
    GameOverFeedback->SetActive(true);
    // Drops the shrink still waiting from an earlier loss, which would otherwise hide the new
    // marker too soon.
    CancelTweens(GameOverFeedback);
    GameOverFeedback->SetPosition({position.x, kMarkerHeight, position.z}).SetLocalScale(0);
    TweenScale(GameOverFeedback, Vector3(1), kMarkerPop).Ease(Ease::OutBack);
    // The delay is 0.25 + 0.5 = 0.75 s, so the marker grows for 0.25 s, stays for 0.5 s and is
    // gone after 1 s.
    TweenScale(GameOverFeedback, Vector3(0), kMarkerPop).Delay(kMarkerPop + kMarkerStay).Ease(Ease::InOutCubic);
}

void LemraManager::MoveCamera(float x, float animDuration) {
    // Adds to the target and not to the camera's present position, so a slide cut short loses no
    // distance: two quick moves of 20 end at 40.
    currentLevelX += x;
    if (!CameraHolder) {
        HidePreviousLevel();
        return;
    }
    CancelTweens(CameraHolder);
    // The previous level is removed when the slide ends, so it stays in view while the camera
    // leaves it. Without a camera holder there is no slide to wait for.
    TweenPosition(CameraHolder, Axis::X, currentLevelX, animDuration)
        .Ease(Ease::InOutCubic)
        .OnComplete(this, &LemraManager::HidePreviousLevel);
}

void LemraManager::HidePreviousLevel() {
    if (!oldLevelInstance) return;
    oldLevelInstance->Owner().SetActive(false);
    Destroy(oldLevelInstance->Owner());
}

}
