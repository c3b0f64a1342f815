#pragma once

#include <map>

#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/singleton.h"
#include "framework/ui/ui_panel.h"

namespace recess::slicing_timing {

class BehaviourChest_Lurvi;

/// The run along the row of chests: how fast the pointer turns, what a tap does, and how a run ends.
class GameManager_Lurvi : public Singleton<GameManager_Lurvi> {
public:
    float BaseRotationSpeed = 150;
    int IncrementSpeedEveryX = 10;
    float SpeedIncrement = 5;
    float MaxRotationSpeed = 300;
    bool gameOn = false;
    bool gameOver = false;

    /// Degrees a second.
    float CurrentRotationSpeed() const;
    void CheckTap();
    void StartGame();
    void EndGame(bool success);
    void GameOver();
    void LevelUp();
    void Reset();
    void SetChest(const Ref<BehaviourChest_Lurvi>& chest) { currentChest = chest; }
    Ref<BehaviourChest_Lurvi> CurrentChest() const { return currentChest; }

private:
    void OnFirstFrame() override;

    Ref<BehaviourChest_Lurvi> currentChest;
};

/// Builds the row of islands with their chests, and moves play and the camera along it.
class LevelManager_Lurvi : public LevelManager {
public:
    /// The scene's level manager, which is one of these.
    static LevelManager_Lurvi& Row() { return static_cast<LevelManager_Lurvi&>(*Instance); }

    int nbIslandBegin = 10;
    int currentNbIsland = -1;
    Ref<Object> Island_Template;
    float distanceBetweenIsland = 5;
    float TimeBetweenIsland = 0.5f;
    Vector2 VariationXIsland{0};
    std::vector<Ref<Object>> PossibleChest;
    Ref<Object> mainCamera;
    /// Where the camera stands during play, from the current island.
    Vector3 posCamToChestIngameOffset{0};
    float pushCameraBackTime = 0.25f;

    void SetWorld();
    void ProgressPlayer();
    void canStartChest(bool firstChest);
    void MoveToNextChest();
    void PushCameraBack();
    void SpawnChest();

    const std::vector<Ref<Object>>& Islands() const { return listIsland; }
    const std::vector<Ref<BehaviourChest_Lurvi>>& Chests() const { return listChest; }
    int CurrentIsland() const { return currentIslandPos; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Vector3 IslandPosition() const;

    std::vector<Ref<Object>> listIsland;
    std::vector<Ref<BehaviourChest_Lurvi>> listChest;
    Ref<Object> parentIsland;
    int currentIslandPos = 0;
    Vector3 posStartCamera{0};
};

/// Turns every touch into one tap for the game, while taps are on.
class ControlManager_Lurvi : public Singleton<ControlManager_Lurvi>, public PointerHandler {
public:
    bool inGame = false;

    void OnPress(const PointerEvent& event) override;
};

class UI_Title : public UIPanel {
public:
    Ref<Label> currentLevelText;

    void UpdateLevelText(int lvl);
};

class UI_GamePlay : public UIPanel {
public:
    Ref<Slider> sliderProgress;
    Ref<Label> currentLevelText, nextLevelText;

    void InitSliderProgress(int nbChest, int currentLevel);
    void SetSliderProgress(int currentChest, float time);
};

/// A result panel: its text grows in, and then a press moves on.
class UI_Result : public UIPanel, public PointerHandler {
public:
    void OnPress(const PointerEvent&) override { TryProceed(); }
    /// Moves on, once the text has grown in.
    void TryProceed();

protected:
    /// The text that grows in; it is `textGameOver` or `levelComplete`.
    Ref<Label> m_Text;
    void GrowIn(float seconds);
    virtual void Proceed() = 0;
    virtual void Pressable() {}

private:
    void OnFirstFrame() override;

    bool canPress = false;
};

class UI_GameOver : public UI_Result {
public:
    void SetText(Label& text) { m_Text = text; }
    void SetValue();

private:
    void Proceed() override;
};

class UI_Success : public UI_Result {
public:
    void SetText(Label& text) { m_Text = text; }
    void SetValue(int level);

private:
    void Proceed() override;
    void Pressable() override;
};

/// Finds the game's panels by name and passes calls on to them.
class HUDManager_Lurvi : public Singleton<HUDManager_Lurvi> {
public:
    void InitSliderProgress(int nbChest, int currentLevel);
    void SetSliderProgress(int currentChest, float time);
    void InitTitle(int currentLevel);
    void SetValueSuccess(int level);
    void setvalueGameOver();

private:
    void OnFirstFrame() override { Enlist(); }
    void Enlist() const;

    template <class Panel>
    Panel* Find(UIPanelName name) const {
        if (listUI.empty()) Enlist();
        const auto found = listUI.find(name);
        return found == listUI.end() ? nullptr : dynamic_cast<Panel*>(found->second.Get());
    }

    mutable std::map<UIPanelName, Ref<UIPanel>> listUI;
};

}
