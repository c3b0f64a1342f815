#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

class Graphic;
class LevelTheme;

/// Strips a scene down for recording footage, from the start or on the H key. The game stays playable.
class UAManager final : public Component {
public:
    bool hideUiOnStart = false;
    bool overrideLevelTheme = false;
    Ref<LevelTheme> overridingLevelTheme;
    /// Switched off at the first frame.
    std::vector<Ref<Object>> framesImages;
    /// What `HideUI` has found.
    std::vector<Ref<Graphic>> uiElements;

    /// Spares the touch zones, which it knows by the name "Control".
    void HideUI();
    void OverrideLevelTheme();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}
