#include "games/rope/scene/arena.h"

#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "framework/camera/camera_feedback.h"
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
/// The title screen's character stands clear of the arena, beyond the head of the row on the camera's side, where
/// the title's view looks at it alone.
Vector3 TitleStand() {
    return kArenaCentre - AwayFromCamera() * 2.6f + RowDirection() * 3.6f;
}
Vector3 TitleCamera() {
    return TitleStand() - AwayFromCamera() * 7.2f + RowDirection() * 1.6f + kUp * 2.2f;
}
Vector3 TitleLook() {
    return TitleStand() + kUp * 0.55f;
}
constexpr Vector3 kPlainCamera{3.4f, 4.6f, -8.8f};
/// The plain yard's camera never moves, so its title character waits out of sight behind it.
constexpr Vector3 kPlainTitleStand = kPlainCamera + (kPlainCamera - kPlainCentre) * 0.5f;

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

/// Bumps the camera a little when the player lands, and shakes it when the rope catches the player.
class CameraJolts : public Component {
private:
    void OnFrame() override {
        const Ref<Player_Rinza> player = GameManager_Rinza::Instance ? GameManager_Rinza::Instance->Player() : nullptr;
        const Ref<CameraFeedback> shake = Owner().Find<CameraFeedback>();
        if (!player || !shake) return;
        if (player != m_Player) {
            m_Player = player;
            m_WasGrounded = player->IsGrounded();
            m_WasDead = player->IsDead();
        }
        if (player->IsDead() && !m_WasDead) shake->ScreenshakeHard();
        if (player->IsGrounded() && !m_WasGrounded && !player->IsDead()) shake->ScreenshakeSoft();
        m_WasGrounded = player->IsGrounded();
        m_WasDead = player->IsDead();
    }

    Ref<Player_Rinza> m_Player;
    bool m_WasGrounded = true;
    bool m_WasDead = false;
};

/// Puts the title screen's character away when play starts, in the modes whose start does not.
class TitleOnly : public Component {
private:
    void OnCreated() override { GameManager::OnGameStarted.Add(this, &TitleOnly::PutAway); }
    void PutAway() { Owner().SetActive(false); }
};

/// Holds the camera, which the places to play move, so that its shakes add to wherever it stands.
void AddCameraRig(Camera& camera) {
    Object& rig = NewObject("CameraRig");
    camera.Owner().SetParent(rig);
    auto& shake = rig.Add<CameraFeedback>();
    shake.SoftAmplitude = {0, -0.05f, 0};
    shake.HardAmplitude = {0.25f, 0.12f, 0};
    rig.Add<CameraJolts>();
}

/// In the arena the camera starts at the title's view and moves to the place to play; elsewhere it stays put.
Camera& AddCamera(RopeMode mode) {
    Camera& camera = mode == RopeMode::Arena ? kit::Stage(kit::Mood::Day, TitleCamera(), TitleLook())
                                             : kit::Stage(kit::Mood::Day, kPlainCamera, kPlainCentre + kUp * 1.3f);
    camera.Owner().Add<CameraScript>();
    camera.Owner().Add<Vaski_CamScript>()._camera = camera;
    AddCameraRig(camera);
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

    const Vector3 standing = mode == RopeMode::Arena ? TitleStand() : kPlainTitleStand;
    Object& stand = NewObject("TitleStand").SetPosition(standing).SetRotation(FacingCamera());
    stand.Add<TitleOnly>();
    return {mode, manager, player, std::move(hats), stand};
}

}
