#include "games/fruit_tennis_sheep/blender/scene/queue_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/displayers.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/queue.h"
#include "games/fruit_tennis_sheep/blender/scene/blender_parts.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::blender {
namespace {

using namespace kit;

constexpr float kLevelSeconds = 20;

/// The seconds left on the level's clock, whole.
class ClockText : public Component {
public:
    Ref<Label> Text;

private:
    void OnFrame() override {
        const Ref<GameManager_Grusk> manager = GameManager_Grusk::Instance();
        if (!Text || !manager) return;
        const float left = std::max(manager->maxTimer - manager->currentTimer, 0.f);
        Text->Text = std::to_string(static_cast<int>(std::ceil(left))) + " s";
    }
};

/// Counts the whole fruits that drop into the blender it stands on, each once, and takes those still there with it
/// when a new row brings a new blender.
class FruitTally : public Component {
public:
    int Count() const { return static_cast<int>(m_In.size()); }

private:
    void OnDestroyed() override {
        for (const auto& fruit : m_In)
            if (fruit) Destroy(*fruit);
    }

    void OnTriggerEnter(Collider& other) override {
        const Ref<BehaviourFruit_Grusk> thrown = other.Owner().FindInParents<BehaviourFruit_Grusk>();
        if (!thrown || thrown->isBombe) return;
        const Ref<Object> fruit = thrown->Owner();
        if (std::ranges::find(m_In, fruit) == m_In.end()) m_In.push_back(fruit);
    }

    std::vector<Ref<Object>> m_In;
};

/// Says on the end panel how many fruits the level's blender took in.
class TallyText : public Component {
public:
    Ref<Label> Text;

private:
    void OnEnabled() override {
        const Ref<LvlManager_Grusk> levels = dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
        const Ref<FruitTally> tally =
            levels && levels->currentMixerScript ? levels->currentMixerScript->Owner().Find<FruitTally>() : nullptr;
        const int count = tally ? tally->Count() : 0;
        if (Text) Text->Text = count == 0 ? "No fruit went in." : std::to_string(count) + " fruit went in.";
    }
};

void AddTitle(UIController& ui, GameManager_Grusk& manager) {
    auto& panel = Panel<PanelMenu_Grusk>(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "FRUIT\nQUEUE", AtTop(380), kOrange);
    Hint(panel, kQueueHowToPlay, AtBottom(170));
    Text(panel, "SWIPE UP!", AtTop(700), 88);
    SecondaryButton(panel, "retry", "NEW ROW", AtTop(860)).OnClick(manager, &GameManager_Grusk::Restart_Fail);
    SecondaryButton(panel, "next", "NEXT LEVEL", AtTop(1040)).OnClick(manager, &GameManager_Grusk::Restart_Success);
    SettingsMenu(panel);
}

/// The clock under the bar, and the level's numbers on it, which this flow does not write: each time the bar is
/// shown, since a level up happens in place.
void AddClock(UIController& ui) {
    auto& gameplay = dynamic_cast<PanelGamePlay_Grusk&>(
        *ui.UIPanels[static_cast<std::size_t>(ui.GetPanelIndex(UIPanelName::GAMEPLAY))]);
    Label& clock = Text(gameplay, "", AtTop(260), 80);
    gameplay.Owner().Add<ClockText>().Text = clock;
    for (const auto& [label, offset] : {std::pair{gameplay.currentLEvel, 0}, {gameplay.nextLevel, 1}}) {
        auto& level = label->Owner().Add<CurrentLevelDisplayer>();
        level.Prefix = "";
        level.IndexOffset = offset;
    }
}

void AddGameOver(UIController& ui, GameManager_Grusk& manager) {
    auto& panel = Panel(ui, UIPanelName::GAME_OVER);
    const ResultParts parts = GameOverScreen(panel, "TIME'S UP!");
    parts.Detail.Owner().Add<TallyText>().Text = parts.Detail;
    parts.Proceed.OnClick(manager, &GameManager_Grusk::Restart_Fail);
}

}

void BuildQueueScene() {
    const Vector3 blender{0, -2.3f, kBlenderDepth};
    Camera& camera = Stage(Mood::Candy, {0, 1.6f, -11}, {0, 0.6f, 0}, 52);
    Environment::Current().FogEnd = camera.FarPlane = 60;
    SetUpLayers();

    auto& manager = NewObject("GameManager").Add<GameManager_Grusk>();
    manager.template_Fruit = ThrownTemplate(true);
    manager.template_Top = LidTemplate();
    // The row's front stands beside the blender, so that the whole row is in sight.
    manager.distanceObj = 1.2f;
    manager.spawnFruit = NewObject("Row").SetPosition({manager.distanceObj, -1.7f, -1});
    manager.maxTimer = kLevelSeconds;
    manager.p2 = blender + Vector3(0, 4.4f, -0.5f);
    manager.p3 = blender + Vector3(0, 2.6f, 0);
    manager.FillOnStart = true;
    AddKitchen(blender);
    AddEffects(camera);
    SoundManager& sounds = AddSounds(Music::Calm);
    manager.OnThrown.Add(sounds, [] { PlaySound(Sound::Whoosh); });
    BehaviourMixer_Grusk::OnFinished.Add(sounds, [](bool) { PlaySound(Sound::Explosion); });

    UIController& ui = Interface();
    TouchSurface(ui, "Kitchen").Add<FruitSwipeZone>();
    // The input's flags, which the row reads; the swipe zone above takes the touches.
    NewObject("Input").Add<ControllerManager_V2_Grusk>();
    ui.Owner().Add<HUDManager_Grusk>();
    AddTitle(ui, manager);
    AddGameplay(ui);
    AddClock(ui);
    AddGameOver(ui, manager);
    AddDeveloperOverlay();

    auto& levels = NewObject("Levels").Add<LvlManager_Grusk>();
    levels.posSpawnRecipe = NewObject("BlenderSpot").SetPosition(blender);
    levels.posEndRecipe = levels.posSpawnRecipe;
    levels.mixer_Template = MixerTemplate();
    levels.mixer_Template->FindChild("Jar")->Add<FruitTally>();
}

}
