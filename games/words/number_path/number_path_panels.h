#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "framework/ui/ui_panel.h"
#include "games/words/number_path/number_path.h"

namespace recess::words {

/// Finds the number-path game's panels by their names.
class HUDmanager_Gavri final : public Component {
public:
    static inline Ref<HUDmanager_Gavri> instance;

    std::map<UIPanelName, Ref<UIPanel>> listUI;

    void InitSuccess(Color color);

private:
    void OnCreated() override { instance = *this; }
    void OnFirstFrame() override;
};

/// The solved level's panel: after a moment it asks for a tap, which starts the next level.
class Success_Panel_Gavri final : public UIPanel, public PointerHandler {
public:
    float timeContinue = 1;
    Ref<Object> successTitle;
    Ref<Object> splash;
    Ref<Object> continueText;
    bool canPass = false;

    void InitSuccess(Color color);
    void ContinueFunction();

private:
    void OnFirstFrame() override;
    void OnPress(const PointerEvent&) override;
};

/// The title, with a hand that shows the first level's swipe.
class Menu_Panel_Gavri final : public UIPanel {
public:
    Ref<Object> tutorial;
    Ref<Image> finger;
    Vector3 posStart{0};
    Vector3 ScaleStart{1};

    void functionTutoLoop();

private:
    void OnFirstFrame() override;
    void Swipe(float reach, float seconds);
};

class GamePlay_Panel_Gavri final : public UIPanel {};

/// A check of how a level grid reads: logs the first level's size, its columns and the name of every cell.
class GameManager_Gavri final : public Component {
public:
    std::vector<CaseGame> caseList;

private:
    void OnFirstFrame() override;
};

}
