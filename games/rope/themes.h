#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "framework/flow/roles.h"

namespace recess::rope {

class PivotRotator;

/// One place to play in an arena: where the camera and the player stand, its rope and its two score zones.
class Core : public Component {
public:
    Ref<Object> CamPlaceCore;
    /// A revive drops the new player from above it.
    Ref<Object> PlayerPlaceCore;
    Ref<PivotRotator> PivotRotatorCore;
    /// The score zones of the forward and the backward turn; one is active at a time.
    Ref<Object> nativeScoreZone, invertScoreZone;

    /// Swaps the score zones, as the rope turns the other way.
    void OnInvert();
};

/// An arena theme: its scenery and its places to play.
struct ThemeIO {
    Ref<Object> Background;
    std::vector<Ref<Core>> Cores;
    /// Preset, it stays the place of every level that uses the theme.
    Ref<Core> CurrentCore;
};

/// A theme for a scene without arenas: the sky and the ground's colour.
struct Theme {
    Color _bgColor = kWhite;
    Color _planeMat = kWhite;
    /// Left alone when absent.
    std::optional<Color> _persoMat;
};

/// Dresses the level in the theme of its number, and places the camera when the level starts.
class ThemeManager_Rinza : public Component, public CameraPlacer {
public:
    static inline Ref<ThemeManager_Rinza> Instance;
    static constexpr std::string_view kGroundName = "TheGround";
    static constexpr std::string_view kCharacterName = "Character";

    std::vector<ThemeIO> _themesIO;
    ThemeIO TutorialTheme;
    std::vector<Theme> _themes;
    /// Use the arena themes also in the plain mode.
    bool _hasEnviro = false;

    /// None before a theme is applied, and with plain themes.
    ThemeIO* currentThemeIO = nullptr;

    /// The theme of the level that the rope game manager has read. The black theme is the first.
    void UpdateTheme(bool isBlackTheme);
    void TriggerTutorialTheme();
    /// The camera to the current place's camera spot; nothing without an arena theme.
    void SetCamPlace() override;
    void TriggerSetCamPlace();
    /// The current arena's place to play, if there is one.
    Ref<Core> CurrentCore() const;

private:
    void OnCreated() override;

    void ShowArenaTheme(ThemeIO& theme, int level);
    void ShowPlainTheme(const Theme& theme);
};

}
