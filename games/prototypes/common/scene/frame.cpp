/*
 * Builds what surrounds a prototype's play: the game and level managers, the themes, the panels
 * and the end-of-game sounds. A scene calls AddFrame, then fills the returned level manager,
 * gameplay panel and touch surface with its own parts. Difficulty and LevelGenerator both read the
 * stored level number, so a level replayed gets the same settings and layout.
 */
#include "games/prototypes/common/scene/frame.h"

#include "engine/storage/prefs.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/progress_faker.h"
#include "framework/ui/displayers.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"

namespace recess::prototypes {
namespace {

using namespace kit;

int StoredLevel() {
    // With no level stored yet, play counts as being on level 1.
    return Prefs::GetInt(LevelManager::Key_CurrentLevel, 1);
}

void AddTheme(LevelManager& levels, Color sky, Color ground) {
    auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme>();
    theme.BackgroundColor = sky;
    // The fog is a paler shade of the sky, so distant things fade towards the background.
    theme.FogColor = sky.Lighter(0.78f);
    theme.GroundMaterial = MakeMaterial({.Tint = ground, .Gloss = 0});
    levels.AvailableThemes.emplace_back(theme);
}

LevelManager& AddLevels() {
    auto& levels = NewObject("Levels").Add<LevelManager>();
    AddTheme(levels, kSky, kGrass);
    AddTheme(levels, kCoral, kGreen);
    AddTheme(levels, kPurple, kTeal);
    AddTheme(levels, kBlue, kLilac);
    levels.Owner().Add<ProgressFaker>();
    return levels;
}

/// The level's number and its progress slide in with the panel.
void AddProgress(UIPanel& gameplay) {
    Object& banner = Group(gameplay, "Banner");
    gameplay.Owner().Add<UIPanelAnimation_BannerInOut>().BannerGO = banner;
    Text(banner, "", AtTop(90), 68).Owner().Add<CurrentLevelDisplayer>();
    ProgressBar(banner, AtTop(180)).Owner().Add<LevelProgressSliderDisplayer>();
}

void PlayEndSound() {
    // Any end state other than a success gets the losing sound.
    PlaySound(GameManager::Instance->CurrentGameState == GameState::LEVEL_SUCCESS ? Sound::Win : Sound::Lose);
}

}

Frame AddFrame(std::string title, std::string howToPlay) {
    auto& manager = NewObject("GameManager").Add<GameManager>();
    // The managers come first because the panels below are wired to the game manager and the
    // returned frame refers to the levels.
    LevelManager& levels = AddLevels();
    GameManager::OnGameEnded.Add(AddSounds(), PlayEndSound);

    const StandardParts screens = StandardPanels(Interface(), manager, std::move(title), std::move(howToPlay));
    Object& surface = TouchSurface(screens.Gameplay);
    AddProgress(screens.Gameplay);
    screens.GameOver.Detail.Style.Size = 46;
    screens.GameOver.Detail.Owner().Add<FakeProgressDisplayer>();
    AddDeveloperOverlay();
    return {levels, screens.Gameplay, surface};
}

void AddShake(Camera& camera) {
    auto& shake = camera.Owner().Add<CameraFeedback>();
    shake.SoftAmplitude = {0, -0.12f, 0};
    shake.HardAmplitude = {0.3f, 0.15f, 0};
}

int Difficulty(int hardest) {
    // Stored levels count from 1 and the result from 0. With a hardest of 10, level 1 gives 0,
    // level 4 gives 3, and level 11 or later stays at 10.
    return Clamp(StoredLevel(), 1, hardest + 1) - 1;
}

Generator LevelGenerator() {
    // The level number is the seed, so each call starts the same sequence again.
    return Generator(static_cast<std::uint32_t>(StoredLevel()));
}

}
