#pragma once

#include <vector>

#include "framework/flow/level_theme.h"

namespace recess {

class MeshRenderer;
class SpriteRenderer;

/// Keeps the player's level, which all games share, and dresses the scene in that level's theme.
/// A subclass that overrides one `ApplyTheme` keeps the other with `using LevelManager::ApplyTheme;`.
class LevelManager : public Component {
public:
    static constexpr std::string_view Key_CurrentLevel = "LM_CurrentLevel";
    static inline Ref<LevelManager> Instance;

    /// 1 for a new player. It is whatever was stored, so it may be any number.
    int CurrentLevelIndex = 1;
    std::vector<Ref<LevelTheme>> AvailableThemes;
    Ref<LevelTheme> CurrentTheme;
    /// For subclasses to apply while `OnFire`.
    Ref<LevelTheme> FireTheme;
    bool OnFire = false;

    // What a theme is applied to. Each is optional.
    std::vector<Ref<MeshRenderer>> Grounds;
    Ref<SpriteRenderer> gradient;
    MaterialPtr backboardMaterial;
    MaterialPtr backboardLinesMaterial;
    MaterialPtr hoopMaterial;
    MaterialPtr poleMaterial;
    MaterialPtr towerMainMaterial;
    MaterialPtr towerMainMaterial2;
    MaterialPtr towerSeparationsColor;
    MaterialPtr scoreHaloHoop;

    Ref<LevelTheme> DEBUG_Theme;
    bool DEBUG_DontApplyTheme = false;

    /// Raises and stores the level. The next theme comes with the next load.
    void LevelUp();
    /// For this scene only.
    void StartLevel(int i) { CurrentLevelIndex = i; }

    /// One theme ahead of the one applied at creation, which is that of the level less one.
    virtual void ApplyCurrentTheme() { ApplyTheme(CurrentLevelIndex); }
    /// The number wraps round the list.
    virtual void ApplyTheme(int i);
    virtual void ApplyTheme(const Ref<LevelTheme>& lt);

    void ApplyDEBUGTheme();
    /// Copies the scene's look into `DEBUG_Theme`.
    virtual void DEBUG_SaveToDEBUGTheme();

protected:
    void OnCreated() override;
    /// The L key wins the level, for design work.
    void OnFrame() override;
};

}
