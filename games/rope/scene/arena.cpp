#include "games/rope/scene/arena.h"

#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "games/rope/cameras.h"
#include "games/rope/scene/arenas.h"
#include "games/rope/scene/characters.h"
#include "games/rope/scene/layout.h"
#include "games/rope/themes.h"
#include "games/rope/tutorial.h"
#include "games/rope/visuals.h"
#include "kit/effects/effects.h"
#include "kit/icons.h"
#include "kit/stage.h"

namespace recess::rope {
namespace {

using namespace layout;

constexpr float kGroundSize = 200;
/// The title screen's character stands on the camera's side of the player, who is at the head of the row.
Vector3 TitleStand() {
    return kArenaCentre - AwayFromCamera() * 1.6f + RowDirection() * 1.1f;
}
Vector3 TitleCamera() {
    return kArenaCentre - AwayFromCamera() * 7.5f + RowDirection() * 2.4f + kUp * 2.4f;
}
Vector3 TitleLook() {
    return kArenaCentre - AwayFromCamera() * 0.8f + RowDirection() * 0.4f + kUp * 0.7f;
}
constexpr Vector3 kPlainCamera{3.4f, 4.6f, -8.8f};

constexpr std::array kHappyEmoji{"😀", "😂", "😎", "🤪", "😜"};
constexpr std::array kSadEmoji{"😭", "😵", "😢", "🤕", "😩"};

GameManager_Rinza& AddManagers(RopeMode mode) {
    Object& managers = NewObject("Managers");
    managers.Add<ThemeManager_Rinza>();
    auto& manager = managers.Add<GameManager_Rinza>();
    manager._isIO = mode == RopeMode::Arena;
    manager._isEndless = mode == RopeMode::Endless;
    manager._isXPEnabled = mode == RopeMode::Arena;
    manager._minTimeBetweenOpponent = 0.1f;
    manager._maxTimeBetweenOppenet = 0.3f;
    // The fallen are flung away from the player, who stands at the head of the row.
    manager.CurrentDirection = Direction::Right;
    manager._confettisFX = kit::Spawnable(kit::Confetti(NewTemplate("Confetti"))).Owner();

    auto& bubbles = managers.Add<Vaski_BubbleManager>();
    for (const char* emoji : kHappyEmoji) bubbles.HappyEmojis.push_back(kit::Emoji(emoji));
    for (const char* emoji : kSadEmoji) bubbles.SadEmojis.push_back(kit::Emoji(emoji));
    if (mode == RopeMode::Arena) managers.Add<TutorialLevel_Rinza>();
    return manager;
}

Ref<Object> AddCaption(std::string name, std::string text, Color tint) {
    Object& caption = NewTemplate(std::move(name));
    auto& label = caption.Add<Text3D>(std::move(text), 0.55f, tint);
    label.FacesCamera = true;
    label.AlwaysOnTop = true;
    return caption;
}

void AddFloatingCaptions(GameManager_Rinza& manager) {
    manager.ScoreFeedbackModel = AddCaption("ScoreCaption", "+1", kit::kWhite);
    manager.PerfectFeedbackModel = AddCaption("PerfectCaption", "PERFECT !", kit::kYellow);
}

void AddGround() {
    Object& ground = NewObject("Ground").SetTag("Ground").SetLayer(Layer::Named("Ground"));
    ground.Add<BoxCollider>(Vector3(kGroundSize, 1, kGroundSize), kDown * 0.5f);
}

/// In the arena the camera starts at the title's view and moves to the place to play; elsewhere it stays put.
Camera& AddCamera(RopeMode mode) {
    Camera& camera = mode == RopeMode::Arena ? kit::Stage(kit::Mood::Day, TitleCamera(), TitleLook())
                                             : kit::Stage(kit::Mood::Day, kPlainCamera, kPlainCentre + kUp * 1.3f);
    camera.Owner().Add<CameraScript>();
    camera.Owner().Add<Vaski_CamScript>()._camera = camera;
    return camera;
}

}

Stage BuildArena(RopeMode mode) {
    auto& manager = AddManagers(mode);
    auto& themes =
        ThemeManager_Rinza::Instance ? *ThemeManager_Rinza::Instance : manager.Owner().Get<ThemeManager_Rinza>();
    AddCamera(mode);
    AddGround();
    if (mode == RopeMode::Arena) {
        AddArenaThemes(themes);
    } else {
        AddPlainStage(themes, manager);
    }
    AddFloatingCaptions(manager);

    const CharacterEffects effects = AddCharacterEffects();
    auto& model = AddPlayerModel(mode == RopeMode::Arena, effects);
    manager._playerModel = model.Owner();
    const Vector3 start = mode == RopeMode::Arena ? kArenaCentre : kPlainCentre;
    auto& player = Copy(model, start, FacingCamera());
    std::vector<Ref<Object>> hats = player.Head()->Children();

    const Vector3 standing = mode == RopeMode::Arena ? TitleStand() : kPlainCentre + kRight * 1.4f;
    Object& stand = NewObject("TitleStand").SetPosition(standing).SetRotation(FacingCamera());
    return {mode, manager, player, std::move(hats), stand};
}

}
